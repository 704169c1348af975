# The desktop inspection library (platform/inspect): loaded by the JVM tests
# of the real game beside the shipped library, linked to the same 3D
# stand-in, to read what was drawn and to take pictures. And those tests: the
# shipped libSKEngine.so booted on the sample content with a save preset.

if(NOT SK_JVM_AVAILABLE OR NOT TARGET SKDesktopHost)
  return()
endif()

add_library(SKInspect SHARED ${CMAKE_SOURCE_DIR}/platform/inspect/SKInspect.cpp
                             ${CMAKE_SOURCE_DIR}/platform/inspect/Coverage.cpp)
target_include_directories(SKInspect PRIVATE ${CMAKE_SOURCE_DIR} SYSTEM ${SK_JNI_INCLUDE_DIRS})
target_link_libraries(SKInspect PRIVATE mc_eruption_for_android_jni ${CMAKE_DL_LIBS})
set_target_properties(SKInspect PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The coverage check (README.md of platform/inspect, "Coverage"): the library
# preloaded into the JVM that watches the engine's opens, and the function
# that turns the check on for JVM tests already added (in this file or a
# later one of cmake/parts):
#   sk_jvm_coverage(TEST...)
# Their JVM then preloads libSKCoverage.so after the sanitizer runtimes, and
# SK_COVERAGE_CELLS names the pack's cell list for org.skengine.Coverage.
add_library(SKCoverage SHARED ${CMAKE_SOURCE_DIR}/platform/inspect/CoveragePreload.cpp)
target_link_libraries(SKCoverage PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(SKCoverage PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(SKInspect SKCoverage)
set(sk_coverage_preload $<TARGET_FILE:SKCoverage>)
if(SK_SANITIZE)
  set(sk_coverage_preload "${sk_libasan}:${sk_libubsan}:${sk_coverage_preload}")
endif()
function(sk_jvm_coverage)
  foreach(test IN LISTS ARGN)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=${sk_coverage_preload}"
                 "SK_COVERAGE_CELLS=${CMAKE_BINARY_DIR}/content/cells.txt")
  endforeach()
endfunction()

if(NOT SK_BUILD_TESTS OR NOT TARGET SKJvmTests OR NOT TARGET content)
  return()
endif()

file(GLOB SK_GAME_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/game/java/org/skengine/test/*.java)
add_jar(SKGameJvmTests SOURCES ${SK_GAME_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKGameJvmTests SKEngine SKInspect content)
get_target_property(sk_game_tests_jar SKGameJvmTests JAR_FILE)

# Each boot gets a fresh copy of a save preset for its save folder, the
# veteran one unless the group names another.
# GROUP:CLASS[:PRESET], the test program of each group.
set(sk_game_work ${CMAKE_BINARY_DIR}/jvm-game)
foreach(entry game-boot:GameJvmTests game-boot-large:GameJvmTests game-menus:MenuWalkJvmTests
              game-menus-large:MenuWalkJvmTests game-tutorial:TrainingWalkJvmTests:fresh
              game-tutorial-large:TrainingWalkJvmTests:fresh game-training:TrainingWalkJvmTests
              game-training-large:TrainingWalkJvmTests game-training-jp:TrainingWalkJvmTests
              game-training-jp-large:TrainingWalkJvmTests game-quests:QuestWalkJvmTests
              game-quests-large:QuestWalkJvmTests)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 group)
  list(GET entry 1 class)
  set(preset veteran)
  list(LENGTH entry entry_fields)
  if(entry_fields GREATER 2)
    list(GET entry 2 preset)
  endif()
  set(saves ${sk_game_work}/${group}/saves)
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/${preset} ${saves})
  set_tests_properties(jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  set_tests_properties(jvm.${group}.clean PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  add_test(NAME jvm.${group}
           COMMAND ${Java_JAVA_EXECUTABLE} -Xshare:auto -Djava.awt.headless=true
                   -cp "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                   org.skengine.test.${class} ${group} $<TARGET_FILE:SKEngine>)
  set_tests_properties(jvm.${group} PROPERTIES
    FIXTURES_REQUIRED ${group}-saves
    ENVIRONMENT "${sk_jvm_environment};SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content;SK_SAVE_FOLDER=${saves}/;SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>;SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|ERROR: AddressSanitizer|runtime error:"
    TIMEOUT 180)
endforeach()
# The menu walks fail on a missing texture or a draw outside its cells.
sk_jvm_coverage(jvm.game-menus jvm.game-menus-large)

# The desktop host on the pack with a preset: the preset is copied into the
# save folder and the host, started again with SK_SAVE_FOLDER set, runs on it.
add_test(NAME desktop-host.preset
         COMMAND ${CMAKE_COMMAND} -DJAVA=${Java_JAVA_EXECUTABLE} -DJAR=${sk_host_jar}
                 -DLIBRARY=$<TARGET_FILE:SKEngine> -DWORK=${sk_game_work}/desktop-host
                 "-DENVIRONMENT=${sk_jvm_environment}"
                 -P ${CMAKE_SOURCE_DIR}/tools/skcontent/tests/RunDesktopPresetTest.cmake)
set_tests_properties(desktop-host.preset PROPERTIES TIMEOUT 120)

# The game in its window as a person plays it: on a virtual X display
# (Xvfb), a real click (xdotool) takes the title into the main menu, and
# screenshots (xwd) show both, in jvm-game/window/. Skipped when the X tools
# are not installed.
set(sk_jvm_environment_args)
foreach(item IN LISTS sk_jvm_environment)
  list(APPEND sk_jvm_environment_args --environment ${item})
endforeach()
add_test(NAME desktop-window.main-menu
         COMMAND ${SK_PYTHON3} -B ${CMAKE_SOURCE_DIR}/tests/platform/desktop/window_test.py
                 --java ${Java_JAVA_EXECUTABLE} --jar ${sk_host_jar}
                 --library $<TARGET_FILE:SKEngine> --inspect $<TARGET_FILE:SKInspect>
                 --content ${CMAKE_BINARY_DIR}/content --work ${sk_game_work}/window
                 ${sk_jvm_environment_args})
set_tests_properties(desktop-window.main-menu PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240
  FAIL_REGULAR_EXPRESSION "ERROR: AddressSanitizer|runtime error:")

# Saves survive the engine stopped (StopEngine) or the JVM killed (SIGKILL)
# at many points of a walk that saves, inside each save too: a library
# preloaded into the host kills it there.
add_library(sk_kill_in_save SHARED ${CMAKE_SOURCE_DIR}/tests/platform/desktop/KillInSave.cpp)
target_link_libraries(sk_kill_in_save PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(sk_kill_in_save PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)
add_test(NAME desktop-host.saves-survive-stops
         COMMAND ${SK_PYTHON3} -B ${CMAKE_SOURCE_DIR}/tests/platform/desktop/save_survival_test.py
                 --java ${Java_JAVA_EXECUTABLE} --jar ${sk_host_jar}
                 --library $<TARGET_FILE:SKEngine> --skengine $<TARGET_FILE:skengine>
                 --kill-in-save $<TARGET_FILE:sk_kill_in_save>
                 --content ${CMAKE_BINARY_DIR}/content --work ${sk_game_work}/save-survival
                 ${sk_jvm_environment_args})
set_tests_properties(desktop-host.saves-survive-stops PROPERTIES TIMEOUT 600
  FAIL_REGULAR_EXPRESSION "ERROR: AddressSanitizer|runtime error:")
