# libxlsxwriter, which writes Export's workbooks, as the target rc_xlsxwriter.
# On Linux: Debian's libxlsxwriter-dev. For the Windows edition Debian has no
# mingw-w64 build of it, so it is built here, in the build tree, from Debian's
# own source package (tools/ensure-deps windows unpacks it in
# /usr/src/libxlsxwriter) with the same compiler, against Debian's
# libz-mingw-w64-dev.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
  add_library(rc_xlsxwriter INTERFACE)
  target_link_libraries(rc_xlsxwriter INTERFACE PkgConfig::XLSXWRITER)
  return()
endif()

include(ExternalProject)
set(RC_XLSXWRITER_SOURCE /usr/src/libxlsxwriter CACHE PATH "libxlsxwriter's sources (Debian's source package)")
if(NOT EXISTS ${RC_XLSXWRITER_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No libxlsxwriter sources in ${RC_XLSXWRITER_SOURCE}: run tools/ensure-deps windows as root")
endif()
# Static, like everything the one .exe holds: zlib's static library, not its DLL's.
find_library(RC_MINGW_ZLIB NAMES libz.a REQUIRED)
find_path(RC_MINGW_ZLIB_INCLUDE zlib.h REQUIRED)
set(xlsxwriter_prefix ${CMAKE_BINARY_DIR}/xlsxwriter)
set(xlsxwriter_library ${xlsxwriter_prefix}/lib/${CMAKE_STATIC_LIBRARY_PREFIX}xlsxwriter${CMAKE_STATIC_LIBRARY_SUFFIX})
ExternalProject_Add(xlsxwriter_build
  SOURCE_DIR ${RC_XLSXWRITER_SOURCE}
  PREFIX ${CMAKE_BINARY_DIR}/xlsxwriter-build
  INSTALL_DIR ${xlsxwriter_prefix}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
    -DCMAKE_INSTALL_LIBDIR=lib
    -DBUILD_SHARED_LIBS=OFF
    -DBUILD_TESTS=OFF
    -DBUILD_EXAMPLES=OFF
    -DUSE_NO_MD5=ON
    -DZLIB_LIBRARY=${RC_MINGW_ZLIB}
    -DZLIB_INCLUDE_DIR=${RC_MINGW_ZLIB_INCLUDE}
  BUILD_BYPRODUCTS ${xlsxwriter_library}
  UPDATE_COMMAND ""
  # The source folder is shared and read-only to the build: nothing is written there.
  LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)
file(MAKE_DIRECTORY ${xlsxwriter_prefix}/include)
add_library(rc_xlsxwriter_static STATIC IMPORTED GLOBAL)
set_target_properties(rc_xlsxwriter_static PROPERTIES IMPORTED_LOCATION ${xlsxwriter_library}
  INTERFACE_INCLUDE_DIRECTORIES ${xlsxwriter_prefix}/include)
add_dependencies(rc_xlsxwriter_static xlsxwriter_build)
add_library(rc_xlsxwriter INTERFACE)
target_link_libraries(rc_xlsxwriter INTERFACE rc_xlsxwriter_static ${RC_MINGW_ZLIB})
