# A cleared Solo Hunt of quest 0 kept as a replay and played back from the
# replay list, on the shipped library by the player's road
# (tests/jvm/game/java/.../ReplayClearJvmTests.java): the live hunt, fought
# by the hunt bot on a fresh copy of the veteran preset, keeps its replay in
# slot 0; the playback, on the save folder it left, must repeat it frame by
# frame.

if(NOT TARGET SKGameJvmTests OR NOT TARGET sk_pinned_time)
  return()
endif()

# time() pinned as for the hunt bot (jvm-hunt-bot.cmake): the hunt's seed
# and the slot's stamp. Whether the careful bot clears without a faint rests
# on the monster's choices: this is such a seed while the Quillbeak plays
# as it does now; a change to its tables or its draws may need another.
set(sk_replay_clear_environment ${sk_hunt_bot_environment} "SK_PINNED_TIME=1766570403")

set(sk_replay_clear_work ${CMAKE_BINARY_DIR}/jvm-game/replay-clear)
set(saves ${sk_replay_clear_work}/saves)
add_test(NAME jvm.replay-clear.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${sk_replay_clear_work})
add_test(NAME jvm.replay-clear.saves
         COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/veteran ${saves})
set_tests_properties(jvm.replay-clear.clean jvm.replay-clear.saves PROPERTIES
                     FIXTURES_SETUP replay-clear-saves)
set_tests_properties(jvm.replay-clear.saves PROPERTIES DEPENDS jvm.replay-clear.clean)
foreach(group IN ITEMS replay-clear-live replay-clear-playback)
  sk_add_jvm_test(GROUP ${group} CLASS ReplayClearJvmTests LIBRARY SKEngine
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                  OPTIONS -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_replay_clear_environment}
                              "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                              "SK_SAVE_FOLDER=${saves}/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
                  TIMEOUT 1500)
endforeach()
# The live hunt leaves the save folder and its course to the playback.
set_tests_properties(jvm.replay-clear-live PROPERTIES
                     FIXTURES_REQUIRED replay-clear-saves FIXTURES_SETUP replay-clear-record)
set_tests_properties(jvm.replay-clear-playback PROPERTIES
                     FIXTURES_REQUIRED replay-clear-record)
