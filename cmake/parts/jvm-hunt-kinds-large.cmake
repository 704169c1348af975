# The bow's group of HuntKindsJvmTests on display type 1 (960 x 640): its
# arrows fly, strike and are kept as pictures there too. Time is pinned as
# for the other weapon kinds' groups (jvm-hunt-kinds.cmake).

if(NOT SK_JVM_AVAILABLE OR NOT SK_BUILD_TESTS OR NOT TARGET SKGameJvmTests OR NOT TARGET sk_pinned_time)
  return()
endif()

sk_add_pinned_hunt_test(GROUP hunt-kinds-bow-large CLASS HuntKindsJvmTests PINNED 1766570400
                        TIMEOUT 900)
