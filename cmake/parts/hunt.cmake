# The hunt's tests: recording doubles of the neighbours the hunt still lacks
# (tests/hunt/doubles) join the programs that exercise the staged hunt code:
# the hunt's test program and the camera benchmark. They never reach the
# shipped library.
file(GLOB SK_HUNT_DOUBLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/hunt/doubles/*.cpp)
foreach(target IN ITEMS test_hunt camera_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  endif()
endforeach()
