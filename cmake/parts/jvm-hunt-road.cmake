# Hunts of the shipped library played to their ends by the player's road
# (tests/jvm/game/java/.../HuntRoadJvmTests.java, in the game tests' jar):
# the title, Solo Hunt, quest 0 and Depart on the sample content's pack, each
# group on a fresh copy of the veteran save preset.

if(NOT TARGET SKGameJvmTests OR NOT TARGET sk_pinned_time)
  return()
endif()

# The hunt seeds its random numbers from the wall clock: the hunt bot's
# environment (jvm-hunt-bot.cmake) pins time() so that each group plays the
# same hunt on every run. The time over's runner escapes the monster on some
# seeds only (about half of them): this one is such a seed while the
# Quillbeak plays as it does now; a change to its tables or its draws may
# need another.
set(sk_hunt_road_environment ${sk_hunt_bot_environment} "SK_PINNED_TIME=1766570402")

set(sk_hunt_road_work ${CMAKE_BINARY_DIR}/jvm-game)
foreach(group IN ITEMS hunt-road-continue hunt-road-decline hunt-road-three-faints
                        hunt-road-time-over hunt-road-clear)
  set(saves ${sk_hunt_road_work}/${group}/saves)
  # The clear comes by the first run's road, on a fresh save folder.
  set(preset veteran)
  if(group STREQUAL "hunt-road-clear")
    set(preset fresh)
  endif()
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/${preset} ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  sk_add_jvm_test(GROUP ${group} CLASS HuntRoadJvmTests LIBRARY SKEngine
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                  OPTIONS -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_hunt_road_environment}
                              "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                              "SK_SAVE_FOLDER=${saves}/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
                  TIMEOUT 600)
  set_tests_properties(jvm.${group} PROPERTIES FIXTURES_REQUIRED ${group}-saves)
endforeach()
