# The town's JVM tests of the real game: the shipped library walked through
# the hunter's log on the sample content, with a fresh copy of the unlocked
# save preset (every level cleared, several titles held) for each group. The
# walk's program joins the game tests' jar (tests/jvm/game); its pictures go
# to frames/game/ with the other walks'.

if(NOT TARGET SKGameJvmTests)
  return()
endif()

set(sk_town_work ${CMAKE_BINARY_DIR}/jvm-game)
foreach(group IN ITEMS game-huntlog game-huntlog-large)
  set(saves ${sk_town_work}/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/unlocked ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  add_test(NAME jvm.${group}
           COMMAND ${Java_JAVA_EXECUTABLE} -Xshare:auto -Djava.awt.headless=true
                   -cp "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                   org.skengine.test.HuntLogWalkJvmTests ${group} $<TARGET_FILE:SKEngine>)
  set_tests_properties(jvm.${group} PROPERTIES
    FIXTURES_REQUIRED ${group}-saves
    ENVIRONMENT "${sk_jvm_environment};SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content;SK_SAVE_FOLDER=${saves}/;SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>;SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|ERROR: AddressSanitizer|runtime error:"
    TIMEOUT 180)
endforeach()
