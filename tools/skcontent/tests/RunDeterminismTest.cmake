# Builds the whole content again into WORK and compares its checksum list with
# the one of the build tree: the same sources give the same bytes.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${SKCONTENT} build ${SOURCE} ${WORK} --texts ${TEXTS} --fonts ${FONTS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the second build failed (${result})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT}/SHA256SUMS ${WORK}/SHA256SUMS
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  execute_process(COMMAND diff ${BUILT}/SHA256SUMS ${WORK}/SHA256SUMS)
  message(FATAL_ERROR "two builds of the content differ")
endif()
file(STRINGS ${WORK}/SHA256SUMS lines)
list(LENGTH lines count)
if(count EQUAL 0)
  message(FATAL_ERROR "the checksum list is empty")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "two builds of ${count} files agree byte for byte")
