# The monster's programs: its tests (tests/monsters), the allocation check (a
# test folder of its own, since it replaces operator new) and the benchmark
# share the monster's world (tests/monsters/MonsterWorld.cpp) and the hunt's
# recording doubles of the neighbours it still lacks. The pictures the tests
# rasterise go to frames/ and the state digests of their seeded fights to
# digests/ of the build tree (tools/test compares the digests of the two
# lanes).
set(SK_MONSTER_WORLD_SOURCES ${CMAKE_SOURCE_DIR}/tests/monsters/MonsterWorld.cpp)
foreach(target IN ITEMS test_monsters test_monsters_alloc monster_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  endif()
endforeach()
foreach(target IN ITEMS test_monsters_alloc monster_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_MONSTER_WORLD_SOURCES})
  endif()
endforeach()
if(TARGET test_monsters)
  target_compile_definitions(test_monsters PRIVATE
    SK_FRAMES_DIR="${CMAKE_BINARY_DIR}/frames"
    SK_DIGEST_DIR="${CMAKE_BINARY_DIR}/digests")
endif()
