# The hunt's tests: recording doubles of the neighbours the hunt still lacks
# (tests/hunt/doubles) and the hunt's fixture folder writer
# (tests/hunt/fixtures) join the programs that exercise the staged hunt code:
# the hunt's test program, the camera, effect-pool and hunter benchmarks, the
# weapon's test program and the hunt's JVM test library. None of it reaches the shipped library.
file(GLOB SK_HUNT_DOUBLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/hunt/doubles/*.cpp)
file(GLOB SK_HUNT_FIXTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/hunt/fixtures/*.cpp)
foreach(target IN ITEMS test_hunt camera_bench effects_bench player_bench test_weapons)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  endif()
endforeach()
if(TARGET test_hunt)
  target_sources(test_hunt PRIVATE ${SK_HUNT_FIXTURE_SOURCES})
  # The hunt's pictures go where the drawing tests leave theirs.
  target_compile_definitions(test_hunt PRIVATE SK_FRAMES_DIR="${CMAKE_BINARY_DIR}/frames")
endif()

# The player table's fuzz target reaches the staged hunter and so links the
# hunt's doubles of the neighbours it still lacks.
if(TARGET fuzz_player_param)
  target_sources(fuzz_player_param PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  target_link_libraries(fuzz_player_param PRIVATE skengine_staged)
endif()
