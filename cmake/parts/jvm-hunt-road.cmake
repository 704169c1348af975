# Hunts of the shipped library played to their ends by the player's road
# (tests/jvm/game/java/.../HuntRoadJvmTests.java, in the game tests' jar):
# the title, Solo Hunt, quest 0 and Depart on the sample content's pack, each
# group on a fresh copy of the veteran save preset.

if(NOT TARGET SKGameJvmTests)
  return()
endif()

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
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                              "SK_SAVE_FOLDER=${saves}/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
                  TIMEOUT 600)
  set_tests_properties(jvm.${group} PROPERTIES FIXTURES_REQUIRED ${group}-saves)
endforeach()
