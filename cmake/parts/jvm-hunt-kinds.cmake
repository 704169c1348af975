# Quest 0 in the shipped game with each of the five further starter weapons
# (tests/jvm/game: HuntKindsJvmTests, played by KindPlay) on the sample
# content's pack with a fresh copy of the veteran preset per group: the
# weapon loads, its blows land, no file is missing. Time is pinned as for the
# hunt bot's groups (jvm-hunt-bot.cmake makes the library, the
# environment and sk_add_pinned_hunt_test), so each group plays one hunt.

if(NOT SK_JVM_AVAILABLE OR NOT SK_BUILD_TESTS OR NOT TARGET SKGameJvmTests OR NOT TARGET sk_pinned_time)
  return()
endif()

foreach(kind bow hammer lance gunlance twinsword)
  sk_add_pinned_hunt_test(GROUP hunt-kinds-${kind} CLASS HuntKindsJvmTests PINNED 1766570400
                          TIMEOUT 900)
endforeach()
