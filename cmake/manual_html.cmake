# Writes the manual page as HTML: cmake -DGROFF=... -DINPUT=... -DOUTPUT=... -P manual_html.cmake
execute_process(COMMAND ${GROFF} -man -Thtml ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "groff failed on ${INPUT}")
endif()
