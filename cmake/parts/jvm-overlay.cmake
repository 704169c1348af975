# The overlay's painter against the host's measure (tests/jvm/ui, UiJvmTests):
# every text painted no wider than the host told the engine, at its anchor.
# The ui part, which makes the jar, comes later in the list, hence its jar by
# generator expression.

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests)
  return()
endif()

# The JDK's font rasteriser trips -Xcheck:jni (as in the ui gallery): no check here.
sk_add_jvm_test(GROUP ui-overlay-widths CLASS UiJvmTests
                CLASSPATH "${sk_host_jar}:${sk_tests_jar}:$<TARGET_PROPERTY:SKUiJvmTests,JAR_FILE>"
                OPTIONS -Xshare:auto -Djava.awt.headless=true
                ENVIRONMENT ${sk_jvm_environment}
                TIMEOUT 120)
