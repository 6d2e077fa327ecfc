# Runs one flow with `zentrel --run --coverage` and compares the report it
# writes, byte for byte, with the expected one; the run itself must end at
# its Stop block.
#
# -DZENTREL=program -DFLOW=flow file -DINPUT=file fed to standard input
# -DEXPECTED=expected report -DACTUAL=where the written report goes
foreach(var ZENTREL FLOW INPUT EXPECTED ACTUAL)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CoverageExample.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE "${ACTUAL}")
execute_process(
  COMMAND "${ZENTREL}" --run --coverage "${ACTUAL}" "${FLOW}"
  INPUT_FILE "${INPUT}"
  OUTPUT_QUIET
  ERROR_VARIABLE messages
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${FLOW}: exit status ${status}, expected 0\n${messages}")
endif()
file(READ "${EXPECTED}" expected)
file(READ "${ACTUAL}" actual)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "${FLOW}: the report differs from ${EXPECTED}\n"
    "---- expected ----\n${expected}---- actual (kept in ${ACTUAL}) ----\n${actual}")
endif()
