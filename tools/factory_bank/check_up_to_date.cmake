# Generates the factory bank into the build tree and compares it with the committed file.
# Usage: cmake -DGENERATOR=<exe> -DTABLE=<txt> -DCOMMITTED=<fxb> -DOUTPUT=<fxb> -P check_up_to_date.cmake
execute_process(COMMAND "${GENERATOR}" "${TABLE}" "${OUTPUT}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "make_factory_bank failed on ${TABLE}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${COMMITTED}"
                RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "${COMMITTED} is out of date: build the target regenerate_factory_bank")
endif()
