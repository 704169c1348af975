# The side screens' build settings. The review prompt opens the store page
# where players review the game; the address is the build's to give (a
# device build names its store page), and an empty one opens nothing.
set(SK_REVIEW_ADDRESS "" CACHE STRING
    "Address of the store page the review prompt opens; empty opens nothing")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/side/StateAppStore.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "SK_REVIEW_ADDRESS=\"${SK_REVIEW_ADDRESS}\"")

# The social screens in the JVM test build: their exercises join the JVM test
# library, and each group walks the screens on the sample content's pack with
# the desktop host's editor and social states scripted, a save folder of its
# own (emptied by the walk) and its pictures in social-pictures/ of the build
# tree.
if(TARGET SKEngineJvmTest AND TARGET SKJvmTests AND TARGET content)
  file(GLOB SK_SOCIAL_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/jvm/social/native/*.cpp)
  target_sources(SKEngineJvmTest PRIVATE ${SK_SOCIAL_JVM_NATIVE_SOURCES})
  file(GLOB SK_SOCIAL_JVM_TEST_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/jvm/social/java/org/skengine/test/*.java)
  add_jar(SKSocialJvmTests SOURCES ${SK_SOCIAL_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
          OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
  add_dependencies(SKSocialJvmTests SKEngineJvmTest content)
  get_target_property(sk_social_tests_jar SKSocialJvmTests JAR_FILE)
  foreach(group IN ITEMS social-posting social-account)
    # The JDK's font rasteriser trips -Xcheck:jni, so the pictures' groups run without it.
    sk_add_jvm_test(GROUP ${group} CLASS SocialJvmTests
                    CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_social_tests_jar}"
                    OPTIONS -Xshare:auto -Djava.awt.headless=true
                    ENVIRONMENT ${sk_jvm_environment}
                                "SK_SAVE_FOLDER=${CMAKE_BINARY_DIR}/jvm-social/${group}/saves/"
                                "SK_SOCIAL_PICTURES_DIR=${CMAKE_BINARY_DIR}/social-pictures"
                                "SK_CONTENT_PACK=${CMAKE_BINARY_DIR}/content/pack/"
                    TIMEOUT 180)
  endforeach()
endif()
