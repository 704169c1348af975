# The hunt through the desktop host in a real JVM. The hunt is staged, so it
# runs in a test build of its own: the engine with the staged code, the
# hunt's recording doubles and fixture writer, the probe natives, and an
# application (the game's, through the createAppilcation seam) whose first
# screen starts the hunt a test describes.

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests)
  return()
endif()

file(GLOB SK_HUNT_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvm/hunt/native/*.cpp)
add_library(SKEngineHuntJvmTest SHARED
  ${SK_HUNT_JVM_NATIVE_SOURCES}
  ${SK_HUNT_DOUBLE_SOURCES}
  ${SK_HUNT_FIXTURE_SOURCES}
  ${CMAKE_SOURCE_DIR}/tests/jvm/native/Probe.cpp
  ${CMAKE_SOURCE_DIR}/tests/jvm/native/FrameActions.cpp
  ${CMAKE_SOURCE_DIR}/tests/jvm/native/ProbeNatives.cpp)
target_link_libraries(SKEngineHuntJvmTest PRIVATE skengine_staged skengine_core sk_fixtures)
foreach(entry IN LISTS SK_HOST_ENTRY_NAMES)
  target_link_options(SKEngineHuntJvmTest PRIVATE
                      "LINKER:--undefined=${SK_HOST_ENTRY_PREFIX}${entry}")
endforeach()
set_target_properties(SKEngineHuntJvmTest PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

file(GLOB SK_HUNT_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/hunt/java/org/skengine/test/Hunt*.java)
add_jar(SKHuntJvmTests SOURCES ${SK_HUNT_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKHuntJvmTests SKEngineHuntJvmTest)

get_target_property(sk_hunt_tests_jar SKHuntJvmTests JAR_FILE)
foreach(group IN ITEMS hunt-load hunt-load-bow hunt-screens hunt-delete)
  sk_add_jvm_test(GROUP ${group} CLASS HuntJvmTests LIBRARY SKEngineHuntJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_hunt_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_SAVE_FOLDER=${CMAKE_BINARY_DIR}/jvm-hunt/${group}/save/"
                              "SK_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames"
                  TIMEOUT 120)
endforeach()

# The continue dialog's pictures, on the sample content's sheets with the
# host's texts painted over them. The JDK's font rasteriser (the pictures'
# texts) trips -Xcheck:jni.
sk_add_jvm_test(GROUP hunt-continue-gallery CLASS HuntJvmTests LIBRARY SKEngineHuntJvmTest
                CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_hunt_tests_jar}"
                OPTIONS -Xshare:auto -Djava.awt.headless=true
                ENVIRONMENT ${sk_jvm_environment}
                            "SK_SAVE_FOLDER=${CMAKE_BINARY_DIR}/jvm-hunt/hunt-continue-gallery/save/"
                            "SK_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames"
                            "SK_CONTENT_PACK=${CMAKE_BINARY_DIR}/content/pack/"
                            "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                TIMEOUT 600)
add_dependencies(SKHuntJvmTests SKInspect)

# Scripted hunts to their ends (tests/jvm/hunt/java/.../HuntRulesJvmTests.java):
# the host's sound calls frame by frame, the successor and the saves.
foreach(group IN ITEMS hunt-rules-continue hunt-rules-decline hunt-rules-three-faints
                       hunt-rules-time-over hunt-rules-clear hunt-rules-replay-clear)
  sk_add_jvm_test(GROUP ${group} CLASS HuntRulesJvmTests LIBRARY SKEngineHuntJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_hunt_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_SAVE_FOLDER=${CMAKE_BINARY_DIR}/jvm-hunt/${group}/save/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                  TIMEOUT 240)
endforeach()

# The hunters' and effects' cues (tests/jvm/hunt/native/HunterExercises.cpp;
# HunterJvmTests.java is in the jar above by its name).
sk_add_jvm_test(GROUP hunter-sound CLASS HunterJvmTests LIBRARY SKEngineHuntJvmTest
                CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_hunt_tests_jar}"
                OPTIONS -Xcheck:jni -Xshare:auto -Djava.awt.headless=true
                ENVIRONMENT ${sk_jvm_environment} TIMEOUT 60)

# The weapon's gestures from the host's touch entries
# (tests/jvm/hunt/native/HuntWeaponExercises.cpp).
sk_add_jvm_test(GROUP weapon-touch CLASS HuntWeaponJvmTests LIBRARY SKEngineHuntJvmTest
                CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_hunt_tests_jar}"
                OPTIONS -Xcheck:jni -Xshare:auto -Djava.awt.headless=true
                ENVIRONMENT ${sk_jvm_environment} TIMEOUT 60)
