# Two fingers down in one frame, from the host's touch entries to the
# weapon's decision (tests/jvm/hunt/native/HuntWeaponExercises.cpp). Named to
# follow jvmhunt.cmake, which makes the hunt test build and its jar.

if(NOT TARGET SKEngineHuntJvmTest OR NOT TARGET SKHuntJvmTests)
  return()
endif()

sk_add_jvm_test(GROUP weapon-two-fingers CLASS HuntWeaponJvmTests LIBRARY SKEngineHuntJvmTest
                CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_hunt_tests_jar}"
                OPTIONS -Xcheck:jni -Xshare:auto -Djava.awt.headless=true
                ENVIRONMENT ${sk_jvm_environment} TIMEOUT 300)
