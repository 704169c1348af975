# hunt_driver: the real game on the sample content's pack, played without a
# JVM for measuring (tools/measure). It needs the pack, so it belongs to the
# host trees; callgrind's client requests are compiled in where valgrind's
# headers are installed and do nothing outside valgrind.
if(CMAKE_CROSSCOMPILING OR SK_BUILD_FUZZERS OR NOT TARGET content)
  return()
endif()

add_executable(hunt_driver ${CMAKE_SOURCE_DIR}/tests/bench/driver/HuntDriver.cpp
                           ${CMAKE_SOURCE_DIR}/tests/bench/driver/ScriptedPlayer.cpp)
set_target_properties(hunt_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(hunt_driver PRIVATE skengine_core)
add_dependencies(hunt_driver content)

# A few frames of a live hunt recorded and played back, so the driver keeps
# building and running; the measurement itself is tools/measure's.
if(SK_BUILD_TESTS)
  add_test(NAME measure.driver-smoke
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/bench/driver/smoke.sh $<TARGET_FILE:hunt_driver>
                   ${SK_CONTENT_DIR} ${CMAKE_BINARY_DIR}/measure-smoke)
  # The engine's stop leaves its current state to the process's end, as the
  # JVM tests' runs do too: no leak report for it.
  set_tests_properties(measure.driver-smoke PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
