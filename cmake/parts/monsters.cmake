# The monster's programs: its tests (tests/monsters), the allocation check (a
# test folder of its own, since it replaces operator new) and the benchmark
# share the monster's world (tests/monsters/MonsterWorld.cpp) and the hunt's
# recording doubles of the neighbours it still lacks. The pictures the tests
# rasterise go to frames/ and the state digests of their seeded fights to
# digests/ of the build tree (tools/test compares the digests of the two
# lanes).
set(SK_MONSTER_WORLD_SOURCES ${CMAKE_SOURCE_DIR}/tests/monsters/MonsterWorld.cpp)
foreach(target IN ITEMS test_monsters test_monsters_kinds test_monsters_alloc monster_bench
                       monster_kinds_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  endif()
endforeach()
foreach(target IN ITEMS test_monsters_kinds test_monsters_alloc monster_bench monster_kinds_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_MONSTER_WORLD_SOURCES})
  endif()
endforeach()
# The fuzz target over the status and behaviour tables reaches the staged
# monster and so the same doubles.
if(TARGET fuzz_monster)
  target_sources(fuzz_monster PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  target_link_libraries(fuzz_monster PRIVATE skengine_staged)
endif()
if(TARGET test_monsters)
  target_compile_definitions(test_monsters PRIVATE
    SK_FRAMES_DIR="${CMAKE_BINARY_DIR}/frames"
    SK_DIGEST_DIR="${CMAKE_BINARY_DIR}/digests")
endif()
# The kinds' gallery writes each kind's looks into monster-kinds/.
if(TARGET test_monsters_kinds)
  target_compile_definitions(test_monsters_kinds PRIVATE
    SK_GALLERY_DIR="${CMAKE_BINARY_DIR}/monster-kinds")
endif()

# ---- Tests in a real JVM ----

# The monster exercises live in tests/jvm/hunt/native, so they are part of
# the hunt's JVM test library (cmake/parts/jvmhunt.cmake), which gets the
# monster's world here.
if(NOT TARGET SKEngineHuntJvmTest)
  return()
endif()
target_sources(SKEngineHuntJvmTest PRIVATE ${SK_MONSTER_WORLD_SOURCES})

file(GLOB SK_MONSTER_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/hunt/java/org/skengine/test/Monster*.java)
add_jar(SKMonsterJvmTests SOURCES ${SK_MONSTER_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKMonsterJvmTests SKEngineHuntJvmTest)

get_target_property(sk_monster_tests_jar SKMonsterJvmTests JAR_FILE)
foreach(group IN ITEMS monster-sound)
  sk_add_jvm_test(GROUP ${group} CLASS MonsterJvmTests LIBRARY SKEngineHuntJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_monster_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto ENVIRONMENT ${sk_jvm_environment} TIMEOUT 60)
endforeach()
