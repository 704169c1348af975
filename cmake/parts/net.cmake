# The ad-hoc transport's tests in a real JVM: its exercises join the JVM test
# library, and its Java groups run through the desktop host like the host
# bridge's own (same library, same environment, same failure patterns).

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests)
  return()
endif()

file(GLOB SK_NET_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/net/native/*.cpp)
target_sources(SKEngineJvmTest PRIVATE ${SK_NET_JVM_NATIVE_SOURCES})

file(GLOB SK_NET_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/net/java/org/skengine/test/*.java)
add_jar(SKNetJvmTests SOURCES ${SK_NET_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKNetJvmTests SKEngineJvmTest)

get_target_property(sk_net_tests_jar SKNetJvmTests JAR_FILE)
set(SK_NET_JVM_TEST_GROUPS net-send net-receive net-short-frames net-session-events
    net-session-control)
foreach(group IN LISTS SK_NET_JVM_TEST_GROUPS)
  sk_add_jvm_test(GROUP ${group} CLASS NetJvmTests
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_net_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto ENVIRONMENT ${sk_jvm_environment} TIMEOUT 60)
endforeach()
