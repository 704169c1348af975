# The shipped library itself in a real JVM: libSKEngine.so, with the game's
# own application, booted through the desktop host on an empty save folder
# (SK_SAVE_FOLDER) and a fresh resource folder. A small inspection library
# loaded beside it reads the 3D engine stand-in's record and writes frames
# (into frames/ of the build tree); it links the stand-in and the fixture
# writers, never the engine.

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests)
  return()
endif()

add_library(SKBootInspect SHARED ${CMAKE_SOURCE_DIR}/tests/jvm/boot/native/Inspect.cpp)
target_include_directories(SKBootInspect PRIVATE ${CMAKE_SOURCE_DIR} ${SK_JNI_INCLUDE_DIRS})
target_link_libraries(SKBootInspect PRIVATE mc_eruption_for_android_jni sk_fixtures)
set_target_properties(SKBootInspect PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

file(GLOB SK_BOOT_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/boot/java/org/skengine/test/*.java)
add_jar(SKBootJvmTests SOURCES ${SK_BOOT_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKBootJvmTests SKEngine SKBootInspect)

get_target_property(sk_boot_tests_jar SKBootJvmTests JAR_FILE)
foreach(group IN ITEMS boot boot-logo)
  sk_add_jvm_test(GROUP ${group} CLASS BootJvmTests LIBRARY SKEngine
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_boot_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto -Djava.awt.headless=true
                          "-Dsk.inspect=$<TARGET_FILE:SKBootInspect>"
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_SAVE_FOLDER=${CMAKE_BINARY_DIR}/jvm-boot/${group}/save/"
                              "SK_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames"
                  TIMEOUT 60)
endforeach()
