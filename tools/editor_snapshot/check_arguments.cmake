# Runs editor-snapshot with a command line it must answer with its usage, and fails unless it
# exits with EXIT_CODE, shows the usage on STREAM (stdout or stderr) and writes no OUTPUT.
# Arguments: -DTOOL=editor-snapshot -DOPTIONS=its arguments separated by | -DEXIT_CODE=N
# -DSTREAM=stdout|stderr -DOUTPUT=a file it must not write, and for the Windows build
# -DLAUNCHER=the runner that starts the tool under Wine.
string(REPLACE "|" ";" options "${OPTIONS}")
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${LAUNCHER} ${TOOL} ${options} RESULT_VARIABLE result
                OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
if(NOT result EQUAL EXIT_CODE)
  message(FATAL_ERROR "editor-snapshot ${OPTIONS} exited with ${result}, not ${EXIT_CODE}")
endif()
if(NOT "${${STREAM}}" MATCHES "usage: editor-snapshot ")
  message(FATAL_ERROR "editor-snapshot ${OPTIONS} showed no usage on ${STREAM}:\n${${STREAM}}")
endif()
if(EXISTS ${OUTPUT})
  message(FATAL_ERROR "editor-snapshot ${OPTIONS} wrote ${OUTPUT}")
endif()
