# Runs one flow with `zentrel --run` and compares the run with what the flow
# must do: its console transcript on standard output, no message on standard
# error, and exit status 0 (the outermost Stop ended the run).
#
# -DZENTREL=program -DFLOW=flow file -DINPUT=file fed to standard input
# -DEXPECTED=expected standard output -DACTUAL=where the real output is kept
foreach(var ZENTREL FLOW INPUT EXPECTED ACTUAL)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunExample.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(
  COMMAND "${ZENTREL}" --run "${FLOW}"
  INPUT_FILE "${INPUT}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE messages
  RESULT_VARIABLE status)
file(WRITE "${ACTUAL}" "${actual}")
file(READ "${EXPECTED}" expected)

set(failures "")
if(NOT status STREQUAL "0")
  string(APPEND failures "exit status ${status}, expected 0\n")
endif()
if(NOT messages STREQUAL "")
  string(APPEND failures "messages on standard error:\n${messages}\n")
endif()
if(NOT actual STREQUAL expected)
  string(APPEND failures
    "standard output differs from ${EXPECTED}\n"
    "---- expected ----\n${expected}"
    "---- actual (kept in ${ACTUAL}) ----\n${actual}")
endif()
if(failures)
  message(FATAL_ERROR "${FLOW}:\n${failures}")
endif()
