# Runs a tool with a command line that it must answer with its usage, in an empty WORKDIR in
# which it must make no file. With a REASON the tool must refuse the command line: exit with 2,
# and on stderr say "TOOL: REASON" and then show the usage. Without one it must show the usage on
# stdout and exit with 0 (--help).
# Arguments: -DTOOL=the tool -DOPTIONS=its arguments separated by | -DREASON=the refusal's text
# -DWORKDIR=a folder, and for the Windows build -DLAUNCHER=the runner that starts the tool under
# Wine.
string(REPLACE "|" ";" options "${OPTIONS}")
get_filename_component(name ${TOOL} NAME_WE)
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${LAUNCHER} ${TOOL} ${options} WORKING_DIRECTORY ${WORKDIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
if(REASON)
  set(exit_code 2)
  set(stream stderr)
else()
  set(exit_code 0)
  set(stream stdout)
endif()
if(NOT result EQUAL exit_code)
  message(FATAL_ERROR "${name} ${OPTIONS} exited with ${result}, not ${exit_code}:\n${stderr}")
endif()
string(FIND "${${stream}}" "usage: ${name} " usage_at)
if(usage_at LESS 0)
  message(FATAL_ERROR "${name} ${OPTIONS} showed no usage on ${stream}:\n${${stream}}")
endif()
if(REASON)
  string(FIND "${stderr}" "${name}: ${REASON}\n" reason_at)
  if(reason_at LESS 0 OR reason_at GREATER usage_at)
    message(FATAL_ERROR "${name} ${OPTIONS} did not say \"${name}: ${REASON}\" before its usage:\n"
                        "${stderr}")
  endif()
endif()
file(GLOB made ${WORKDIR}/*)
if(made)
  message(FATAL_ERROR "${name} ${OPTIONS} made ${made}")
endif()
