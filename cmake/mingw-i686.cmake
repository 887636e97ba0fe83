# Cross-compiles the 32-bit Windows edition with Debian's mingw-w64 (the
# posix-threads compiler, so std::thread and std::mutex work). Tests and
# programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(RC_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${RC_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RC_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${RC_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RC_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that starts on a bare Windows: the C++ runtime, libgcc and
# winpthreads go inside it instead of beside it as DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest (and gtest_discover_tests) start the .exe files through Wine, in a
# Wine prefix of the build's own.
find_program(RC_WINE wine REQUIRED)
set(RC_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${RC_WINE_PREFIX})
