# The side screens (the replay list in both modes, the developer screens,
# the quick start) in a real JVM, on the sample content's pack with the
# veteran save preset: a test build of their own, the shipped engine with an
# application (the game's, through the createAppilcation seam) whose first
# screen opens the screen a test describes, read through the desktop
# inspection library. No screen of the game opens the developer screens.

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests OR NOT TARGET SKInspect
   OR NOT TARGET content)
  return()
endif()

file(GLOB SK_SIDE_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvm/side/native/*.cpp)
add_library(SKEngineSideJvmTest SHARED ${SK_SIDE_JVM_NATIVE_SOURCES}
            ${CMAKE_SOURCE_DIR}/tests/jvm/native/Probe.cpp)
target_link_libraries(SKEngineSideJvmTest PRIVATE skengine_core)
foreach(entry IN LISTS SK_HOST_ENTRY_NAMES)
  target_link_options(SKEngineSideJvmTest PRIVATE "LINKER:--undefined=${SK_HOST_ENTRY_PREFIX}${entry}")
endforeach()
set_target_properties(SKEngineSideJvmTest PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

file(GLOB SK_SIDE_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/side/java/org/skengine/test/*.java)
add_jar(SKSideJvmTests SOURCES ${SK_SIDE_JVM_TEST_SOURCES}
        INCLUDE_JARS SKDesktopHost SKJvmTests OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKSideJvmTests SKEngineSideJvmTest SKInspect content)
get_target_property(sk_side_tests_jar SKSideJvmTests JAR_FILE)

# Each group gets a fresh copy of the veteran preset for its save folder.
set(sk_side_work ${CMAKE_BINARY_DIR}/jvm-side)
foreach(group IN ITEMS side-gallery side-gallery-large)
  set(saves ${sk_side_work}/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/veteran ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  # The JDK's font rasteriser trips -Xcheck:jni, so the pictures' groups
  # run without it.
  sk_add_jvm_test(GROUP ${group} CLASS SideJvmTests LIBRARY SKEngineSideJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_side_tests_jar}"
                  OPTIONS -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                              "SK_SAVE_FOLDER=${saves}/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_SIDE_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/side"
                  TIMEOUT 600)
  set_tests_properties(jvm.${group} PROPERTIES FIXTURES_REQUIRED ${group}-saves)
endforeach()

# The shipped library walked into the replay list on the sample content,
# with a fresh copy of the replays save preset (the veteran with two stored
# replays) for each group. The walk's program joins the game tests' jar
# (tests/jvm/game); its pictures go to frames/game/ with the other walks'.
if(NOT TARGET SKGameJvmTests)
  return()
endif()

foreach(group IN ITEMS game-replays game-replays-large)
  set(saves ${CMAKE_BINARY_DIR}/jvm-game/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/replays ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  add_test(NAME jvm.${group}
           COMMAND ${Java_JAVA_EXECUTABLE} -Xshare:auto -Djava.awt.headless=true
                   -cp "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                   org.skengine.test.ReplayWalkJvmTests ${group} $<TARGET_FILE:SKEngine>)
  set_tests_properties(jvm.${group} PROPERTIES
    FIXTURES_REQUIRED ${group}-saves
    ENVIRONMENT "${sk_jvm_environment};SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content;SK_SAVE_FOLDER=${saves}/;SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>;SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|ERROR: AddressSanitizer|runtime error:"
    TIMEOUT 600)
endforeach()
