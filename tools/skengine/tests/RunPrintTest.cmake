# Builds NAME from NAME.txt with skfixture, prints it with skengine, and
# compares the output with NAME.expected (written by hand).
#   cmake -DSKFIXTURE=... -DSKENGINE=... [-DEMULATOR=...] -DNAME=... -DSOURCE=... -DWORK=... -P RunPrintTest.cmake
file(MAKE_DIRECTORY ${WORK})
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} ${SKFIXTURE} ${SOURCE}/${NAME}.txt ${WORK}/${NAME}
                RESULT_VARIABLE built ERROR_VARIABLE build_error)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "skfixture failed: ${build_error}")
endif()
execute_process(COMMAND ${emulator} ${SKENGINE} ${NAME} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE printed OUTPUT_VARIABLE output ERROR_VARIABLE print_error)
if(NOT printed EQUAL 0)
  message(FATAL_ERROR "skengine failed: ${print_error}")
endif()
file(READ ${SOURCE}/${NAME}.expected expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "skengine ${NAME} printed:\n${output}\nexpected:\n${expected}")
endif()
