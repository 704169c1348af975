# Command-line tools of the project.

# The fixture writers, shared by the fixture tool (here) and the tests (which
# compile the same sources into sk_test_support).
file(GLOB SK_FIXTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/fixtures/*.cpp)
add_library(sk_fixtures STATIC ${SK_FIXTURE_SOURCES})
target_include_directories(sk_fixtures PUBLIC ${CMAKE_SOURCE_DIR})

# skengine: prints a .bbf save file or a .dat table (tools/run FILE).
file(GLOB SK_SKENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/skengine/*.cpp)
add_executable(skengine ${SK_SKENGINE_SOURCES})
set_target_properties(skengine PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(skengine PRIVATE skengine_core)

# skfixture: writes a .dat table or a .bbf save file from a readable description.
add_executable(skfixture ${CMAKE_SOURCE_DIR}/tools/skfixture/main.cpp)
set_target_properties(skfixture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(skfixture PRIVATE sk_fixtures)

# In the fuzzing tree the engine is instrumented; its tools link the runtime.
if(SK_BUILD_FUZZERS)
  target_link_options(skengine PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
endif()

# The tools end to end: a file written from a description, printed back.
if(SK_BUILD_TESTS)
  set(SK_TOOL_TEST_DIR ${CMAKE_SOURCE_DIR}/tools/skengine/tests)
  string(REPLACE ";" " " SK_TOOL_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}")
  foreach(sample sample.bbf damaged.bbf sample.dat)
    add_test(NAME tools.skengine.${sample}
             COMMAND ${CMAKE_COMMAND} -DSKFIXTURE=$<TARGET_FILE:skfixture> -DSKENGINE=$<TARGET_FILE:skengine>
                     "-DEMULATOR=${SK_TOOL_EMULATOR}" -DNAME=${sample} -DSOURCE=${SK_TOOL_TEST_DIR}
                     -DWORK=${CMAKE_BINARY_DIR}/tool-tests -P ${SK_TOOL_TEST_DIR}/RunPrintTest.cmake)
  endforeach()
  # A folder is no file: the tool refuses it rather than reading without end.
  add_test(NAME tools.skengine.folder COMMAND skengine --dat ${SK_TOOL_TEST_DIR})
  set_tests_properties(tools.skengine.folder PROPERTIES WILL_FAIL TRUE)
endif()
