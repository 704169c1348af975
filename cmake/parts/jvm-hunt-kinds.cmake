# Quest 0 in the shipped game with each of the five further starter weapons
# (tests/jvm/game: HuntKindsJvmTests, played by KindPlay) on the sample
# content's pack with a fresh copy of the veteran preset per group: the
# weapon loads, its blows land, no file is missing. Time is pinned as for the
# hunt bot's groups (jvm-hunt-bot.cmake makes the library and the
# environment), so each group plays one hunt.

if(NOT SK_JVM_AVAILABLE OR NOT SK_BUILD_TESTS OR NOT TARGET SKGameJvmTests OR NOT TARGET sk_pinned_time)
  return()
endif()

set(sk_hunt_kinds_work ${CMAKE_BINARY_DIR}/jvm-game)
foreach(kind bow hammer lance gunlance twinsword)
  set(group hunt-kinds-${kind})
  set(saves ${sk_hunt_kinds_work}/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/veteran ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  add_test(NAME jvm.${group}
           COMMAND ${Java_JAVA_EXECUTABLE} -Xshare:auto -Djava.awt.headless=true
                   -cp "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                   org.skengine.test.HuntKindsJvmTests ${group} $<TARGET_FILE:SKEngine>)
  set_tests_properties(jvm.${group} PROPERTIES
    FIXTURES_REQUIRED ${group}-saves
    ENVIRONMENT "${sk_hunt_bot_environment};SK_PINNED_TIME=1766570400;SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content;SK_SAVE_FOLDER=${saves}/;SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>;SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|ERROR: AddressSanitizer|runtime error:"
    TIMEOUT 900)
endforeach()
