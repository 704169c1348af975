# The hunt's tests: recording doubles of the neighbours the hunt still lacks
# (tests/hunt/doubles) and the hunt's fixture folder writer
# (tests/hunt/fixtures) join the programs that exercise the staged hunt code:
# the hunt's test program, the camera benchmark and the hunt's JVM test
# library. None of it reaches the shipped library.
file(GLOB SK_HUNT_DOUBLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/hunt/doubles/*.cpp)
file(GLOB SK_HUNT_FIXTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/hunt/fixtures/*.cpp)
foreach(target IN ITEMS test_hunt camera_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  endif()
endforeach()
if(TARGET test_hunt)
  target_sources(test_hunt PRIVATE ${SK_HUNT_FIXTURE_SOURCES})
endif()
