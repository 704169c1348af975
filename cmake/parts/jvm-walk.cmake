# The shipped library walked through every screen the main menu leads to, on
# the sample content's pack with a fresh copy of a save preset for each
# group: a route left inert, a draw from an empty slot or a sanitizer report
# fails it. The walk's program joins the game tests' jar (tests/jvm/game);
# its pictures go to frames/walk/.
if(NOT SK_JVM_AVAILABLE OR NOT TARGET SKGameJvmTests)
  return()
endif()

# GROUP:PRESET
foreach(entry IN ITEMS game-walk-menus:replays game-walk-menus-large:replays
                      game-walk-quests:unlocked game-walk-quests-large:unlocked
                      game-walk-hunt:veteran game-walk-hunt-large:veteran
                      game-walk-notices:veteran game-walk-notices-large:veteran)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 group)
  list(GET entry 1 preset)
  set(saves ${CMAKE_BINARY_DIR}/jvm-game/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/${preset} ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  add_test(NAME jvm.${group}
           COMMAND ${Java_JAVA_EXECUTABLE} -Xshare:auto -Djava.awt.headless=true
                   -cp "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                   org.skengine.test.WalkJvmTests ${group} $<TARGET_FILE:SKEngine>)
  set_tests_properties(jvm.${group} PROPERTIES
    FIXTURES_REQUIRED ${group}-saves
    ENVIRONMENT "${sk_jvm_environment};SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content;SK_SAVE_FOLDER=${saves}/;SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>;SK_WALK_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/walk"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|ERROR: AddressSanitizer|runtime error:"
    TIMEOUT 600)
  sk_jvm_coverage(jvm.${group})
endforeach()
