# Runs PROGRAM on RAW and compares its output with EXPECTED byte for byte,
# the history's name on the group line aside (the raw copy here is not named
# after its history).
# EMULATOR: what runs a program of the target system here (Wine), if anything.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${RAW} --date 12-05-2026 OUTPUT_VARIABLE decoded RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "decode-raw failed: ${status}")
endif()
file(READ ${EXPECTED} expected)
foreach(text decoded expected)
  string(FIND "${${text}}" "Group  =  " group)
  string(FIND "${${text}}" "Date  =  " date)
  if(group LESS 0 OR date LESS 0)
    message(FATAL_ERROR "no group or date line in the ${text} history")
  endif()
  string(SUBSTRING "${${text}}" 0 ${group} ${text}_head)
  string(SUBSTRING "${${text}}" ${date} -1 ${text}_rest)
endforeach()
if(NOT decoded_head STREQUAL expected_head OR NOT decoded_rest STREQUAL expected_rest)
  message(FATAL_ERROR "decode-raw's output differs from ${EXPECTED}:\n${decoded}")
endif()
