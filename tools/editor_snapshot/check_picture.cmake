# Draws a picture with its tool and fails when the committed picture differs from it.
# Arguments: -DTOOL=the drawing tool -DPICTURE=committed.png -DOUTPUT=fresh.png, -DOPTIONS=the
# tool's options separated by |, and for the Windows build -DLAUNCHER=the runner that
# starts the tool under Wine.
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(COMMAND ${LAUNCHER} ${TOOL} ${options} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PICTURE} ${OUTPUT} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${PICTURE} is not what its tool draws now (${OUTPUT}); "
                      "rebuild the target regenerate_editor_pictures")
endif()
