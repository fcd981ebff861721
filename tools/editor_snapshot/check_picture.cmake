# Renders the editor and fails when the committed picture differs from it.
# Arguments: -DTOOL=editor-snapshot -DPICTURE=committed.png -DOUTPUT=fresh.png, -DOPTIONS=the
# tool's options separated by |, and for the Windows build -DLAUNCHER=the runner that
# starts the tool under Wine.
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(COMMAND ${LAUNCHER} ${TOOL} ${options} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "editor-snapshot failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PICTURE} ${OUTPUT} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${PICTURE} is not what the editor draws now (${OUTPUT}); "
                      "rebuild the target regenerate_editor_pictures")
endif()
