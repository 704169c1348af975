# The menu screens through the desktop host in a real JVM: their exercises
# join the JVM test library, and the Java groups check what reaches the host
# (sounds and texts) frame by frame on both display types.

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests)
  return()
endif()

file(GLOB SK_MENU_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/menus/native/*.cpp)
target_sources(SKEngineJvmTest PRIVATE ${SK_MENU_JVM_NATIVE_SOURCES})

file(GLOB SK_MENU_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/menus/java/org/skengine/test/*.java)
add_jar(SKMenuJvmTests SOURCES ${SK_MENU_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKMenuJvmTests SKEngineJvmTest)

get_target_property(sk_menu_tests_jar SKMenuJvmTests JAR_FILE)
set(SK_MENU_JVM_TEST_GROUPS menu-base menu-base-doubled menu-list menu-list-doubled menu-title
    menu-title-doubled)
foreach(group IN LISTS SK_MENU_JVM_TEST_GROUPS)
  sk_add_jvm_test(GROUP ${group} CLASS MenuJvmTests
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_menu_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto ENVIRONMENT ${sk_jvm_environment} TIMEOUT 60)
endforeach()
