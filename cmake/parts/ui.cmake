# The widgets through the desktop host in a real JVM: their exercises join the
# JVM test library (with the fixture writers that paint their textures), and
# the Java groups run like the host bridge's own. The gallery group writes a
# PNG of every dialog layout and of the widgets on both display types into
# ui-gallery/ of the build tree.

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests)
  return()
endif()

file(GLOB SK_UI_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvm/ui/native/*.cpp)
target_sources(SKEngineJvmTest PRIVATE ${SK_UI_JVM_NATIVE_SOURCES})
target_link_libraries(SKEngineJvmTest PRIVATE sk_fixtures)

file(GLOB SK_UI_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/ui/java/org/skengine/test/*.java)
add_jar(SKUiJvmTests SOURCES ${SK_UI_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKUiJvmTests SKEngineJvmTest)

get_target_property(sk_ui_tests_jar SKUiJvmTests JAR_FILE)
set(SK_UI_GALLERY_DIR ${CMAKE_BINARY_DIR}/ui-gallery)
set(SK_UI_JVM_TEST_GROUPS ui-text-line ui-ticker ui-buttons ui-dialogs ui-gallery)
foreach(group IN LISTS SK_UI_JVM_TEST_GROUPS)
  # The JDK's own font rasteriser trips -Xcheck:jni, so the gallery, which
  # draws texts with it, runs without the check; every other group keeps it.
  if(group STREQUAL "ui-gallery")
    set(sk_jni_check "")
  else()
    set(sk_jni_check "-Xcheck:jni")
  endif()
  sk_add_jvm_test(GROUP ${group} CLASS UiJvmTests
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_ui_tests_jar}"
                  OPTIONS ${sk_jni_check} -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment} "SK_UI_GALLERY_DIR=${SK_UI_GALLERY_DIR}"
                  TIMEOUT 120)
endforeach()
