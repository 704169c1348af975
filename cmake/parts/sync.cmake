# The co-op synchronisation's programs: its test folder, the fuzz target and
# the loopback test build in a real JVM. All reach the staged manager and
# the staged hunters, so they link the staged code with the co-op tests'
# fake transport and the hunt's recording doubles of the neighbours it
# still lacks.
set(SK_SYNC_TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/hunt/net/FakeNetwork.cpp
                         ${SK_HUNT_DOUBLE_SOURCES})

foreach(target IN ITEMS test_hunt_net coop_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  endif()
endforeach()
# The hunts of its tests run on the monster's world (tests/monsters).
if(TARGET test_hunt_net)
  target_sources(test_hunt_net PRIVATE ${SK_MONSTER_WORLD_SOURCES})
endif()

if(TARGET fuzz_coop)
  target_sources(fuzz_coop PRIVATE ${SK_SYNC_TEST_SOURCES})
  target_link_libraries(fuzz_coop PRIVATE skengine_staged)
endif()

# ---- The loopback in a real JVM ----

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests)
  return()
endif()

file(GLOB SK_COOP_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvm/coop/native/*.cpp)
add_library(SKEngineCoopJvmTest SHARED
  ${SK_COOP_JVM_NATIVE_SOURCES}
  ${SK_SYNC_TEST_SOURCES}
  ${SK_MONSTER_WORLD_SOURCES}
  ${CMAKE_SOURCE_DIR}/tests/hunt/net/CoopHuntDevice.cpp
  ${CMAKE_SOURCE_DIR}/tests/jvm/native/Probe.cpp
  ${CMAKE_SOURCE_DIR}/tests/jvm/native/ProbeNatives.cpp)
target_link_libraries(SKEngineCoopJvmTest PRIVATE skengine_staged skengine_core sk_fixtures)
foreach(entry IN LISTS SK_HOST_ENTRY_NAMES)
  target_link_options(SKEngineCoopJvmTest PRIVATE
                      "LINKER:--undefined=${SK_HOST_ENTRY_PREFIX}${entry}")
endforeach()
set_target_properties(SKEngineCoopJvmTest PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

file(GLOB SK_COOP_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/coop/java/org/skengine/test/*.java)
add_jar(SKCoopJvmTests SOURCES ${SK_COOP_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKCoopJvmTests SKEngineCoopJvmTest)

get_target_property(sk_coop_tests_jar SKCoopJvmTests JAR_FILE)
foreach(group IN ITEMS coop-golden coop-exchange coop-hunt)
  sk_add_jvm_test(GROUP ${group} CLASS CoopJvmTests LIBRARY SKEngineCoopJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_coop_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_SAVE_FOLDER=${CMAKE_BINARY_DIR}/jvm-coop/${group}/save/"
                  TIMEOUT 120)
endforeach()
