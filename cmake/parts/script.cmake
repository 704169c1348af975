# The frame scripts' programs beyond the hunt's own test program: the
# allocation check (a test folder of its own, since it replaces operator
# new), the benchmark, the fuzz target and the JVM test library, which all
# reach the staged interpreter and so link the hunt's recording doubles of
# the neighbours it still lacks.

foreach(target IN ITEMS test_hunt_alloc script_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  endif()
endforeach()

if(TARGET fuzz_script)
  target_sources(fuzz_script PRIVATE ${SK_HUNT_DOUBLE_SOURCES})
  target_link_libraries(fuzz_script PRIVATE skengine_staged)
endif()

# ---- Tests in a real JVM ----

# The script exercises live in tests/jvm/hunt/native, so they are part of the
# hunt's JVM test library (cmake/parts/jvmhunt.cmake), with the staged code,
# the hunt's doubles and the fixture writers that write their tables.
if(NOT TARGET SKEngineHuntJvmTest)
  return()
endif()

file(GLOB SK_SCRIPT_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/hunt/java/org/skengine/test/Script*.java)
add_jar(SKScriptJvmTests SOURCES ${SK_SCRIPT_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKScriptJvmTests SKEngineHuntJvmTest)

get_target_property(sk_script_tests_jar SKScriptJvmTests JAR_FILE)
foreach(group IN ITEMS script-sound)
  sk_add_jvm_test(GROUP ${group} CLASS ScriptJvmTests LIBRARY SKEngineHuntJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_script_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto ENVIRONMENT ${sk_jvm_environment} TIMEOUT 60)
endforeach()
