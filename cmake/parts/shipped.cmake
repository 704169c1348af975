# The shipped library itself in a real JVM: libSKEngine.so, with the game's
# own application, booted through the desktop host on an empty save folder
# (SK_SAVE_FOLDER) and a fresh resource folder, or for the logo group one
# with the logo's two pictures (SK_LOGO_RESOURCES), written first by
# skfixture. The desktop inspection library (platform/inspect) loaded beside
# it reads the 3D engine stand-in's record and writes frames (into frames/ of
# the build tree).

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests OR NOT TARGET SKInspect)
  return()
endif()

file(GLOB SK_BOOT_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/boot/java/org/skengine/test/*.java)
add_jar(SKBootJvmTests SOURCES ${SK_BOOT_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKBootJvmTests SKEngine SKInspect skfixture)

get_target_property(sk_boot_tests_jar SKBootJvmTests JAR_FILE)
set(sk_boot_work ${CMAKE_BINARY_DIR}/jvm-boot)
foreach(group IN ITEMS boot boot-logo)
  sk_add_jvm_test(GROUP ${group} CLASS BootJvmTests LIBRARY SKEngine
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_boot_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_SAVE_FOLDER=${sk_boot_work}/${group}/save/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames"
                  TIMEOUT 60)
endforeach()

add_test(NAME jvm.boot-logo.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${sk_boot_work}/boot-logo/resources)
add_test(NAME jvm.boot-logo.pictures
         COMMAND $<TARGET_FILE:skfixture> --logo-pictures ${sk_boot_work}/boot-logo/resources)
set_tests_properties(jvm.boot-logo.pictures PROPERTIES DEPENDS jvm.boot-logo.clean)
set_tests_properties(jvm.boot-logo.clean jvm.boot-logo.pictures
                     PROPERTIES FIXTURES_SETUP boot-logo-pictures)
set_tests_properties(jvm.boot-logo PROPERTIES FIXTURES_REQUIRED boot-logo-pictures)
set_property(TEST jvm.boot-logo APPEND PROPERTY ENVIRONMENT
             "SK_LOGO_RESOURCES=${sk_boot_work}/boot-logo/resources/")
