# The host bridge: the library's JNI side (jni.h, the mangled export names of
# the host class), the desktop Java host, and the tests that drive the
# library through that host in a real JVM.
#
# Run as a script (cmake -DSK_JNI_MANGLE_SELF_TEST=ON -P host.cmake) it checks
# its own name mangling instead.

# The JNI name of a class path or method name: '_' becomes "_1", '/' becomes
# '_', '$' becomes "_00024" (in that order, so the new underscores stay).
# Other characters outside [A-Za-z0-9] would need "_0xxxx" escapes; a host
# class of this project never has them, so they are refused.
function(sk_jni_mangle out_var name)
  if(NOT name MATCHES "^[A-Za-z0-9_/$]+$")
    message(FATAL_ERROR "JNI name '${name}' holds characters the build does not mangle")
  endif()
  string(REPLACE "_" "_1" mangled "${name}")
  string(REPLACE "/" "_" mangled "${mangled}")
  string(REPLACE "$" "_00024" mangled "${mangled}")
  set(${out_var} "${mangled}" PARENT_SCOPE)
endfunction()

# The class path of the host's Bluetooth queue record: SKBluetooth$QueueData
# in the package of the host class.
function(sk_queue_data_class out_var host_class)
  string(FIND "${host_class}" "/" last_slash REVERSE)
  if(last_slash EQUAL -1)
    set(package "")
  else()
    math(EXPR package_length "${last_slash} + 1")
    string(SUBSTRING "${host_class}" 0 ${package_length} package)
  endif()
  set(${out_var} "${package}SKBluetooth$QueueData" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(SK_JNI_MANGLE_SELF_TEST)
    set(cases
      "org/skengine/SKEngineActivity|org_skengine_SKEngineActivity"
      "com/my_game/Main$Activity|com_my_1game_Main_00024Activity"
      "Top_Level|Top_1Level")
    foreach(case IN LISTS cases)
      string(REPLACE "|" ";" pair "${case}")
      list(GET pair 0 input)
      list(GET pair 1 expected)
      sk_jni_mangle(actual "${input}")
      if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "mangling ${input}: got ${actual}, expected ${expected}")
      endif()
    endforeach()
    sk_queue_data_class(queue "com/my_game/Main")
    if(NOT queue STREQUAL "com/my_game/SKBluetooth$QueueData")
      message(FATAL_ERROR "queue record class of com/my_game/Main: got ${queue}")
    endif()
    sk_queue_data_class(queue "Main")
    if(NOT queue STREQUAL "SKBluetooth$QueueData")
      message(FATAL_ERROR "queue record class of Main: got ${queue}")
    endif()
    message(STATUS "JNI name mangling: all cases hold")
  endif()
  return()
endif()

# ---- The export names, from the host class setting ----

sk_jni_mangle(sk_host_class_mangled "${SK_HOST_CLASS}")
set(SK_HOST_ENTRY_PREFIX "Java_${sk_host_class_mangled}_")
sk_queue_data_class(SK_QUEUE_DATA_CLASS "${SK_HOST_CLASS}")
configure_file(${CMAKE_SOURCE_DIR}/engine/host/HostClassNames.h.in
               ${CMAKE_BINARY_DIR}/generated/engine/host/HostClassNames.h @ONLY)

# The native methods of the host class, as the linker must keep them.
set(SK_HOST_ENTRY_NAMES StartEngine RunningEngineLoop RunningEngineDraw PauseEngine
    RestartEngine StopEngine AndroidTouchesBegan AndroidTouchesMoved AndroidTouchesEnded
    GetLanguage)
if(EXISTS ${CMAKE_SOURCE_DIR}/engine/host/StereoEntryPoints.cpp)
  list(APPEND SK_HOST_ENTRY_NAMES CheckStereoUseHandler SetStereoForHard)
endif()

# ---- jni.h ----

# The Java tools first, so that the JNI headers come from the same JDK.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(Java 17 COMPONENTS Development)
  if(Java_FOUND AND NOT DEFINED ENV{JAVA_HOME} AND NOT JAVA_HOME)
    get_filename_component(sk_javac_real "${Java_JAVAC_EXECUTABLE}" REALPATH)
    get_filename_component(sk_jdk_bin "${sk_javac_real}" DIRECTORY)
    get_filename_component(JAVA_HOME "${sk_jdk_bin}" DIRECTORY)
  endif()
  find_package(JNI REQUIRED)
  set(SK_JNI_INCLUDE_DIRS ${JNI_INCLUDE_DIRS})
else()
  # The library built for the device still speaks JNI; jni.h and its Linux
  # jni_md.h hold nothing specific to the processor beyond jlong, which they
  # define by the word size. They come from the build machine's JDK.
  file(GLOB sk_jdk_includes LIST_DIRECTORIES true /usr/lib/jvm/java-17-openjdk-*/include)
  find_path(SK_JNI_INCLUDE jni.h PATHS ${sk_jdk_includes} /usr/lib/jvm/default-java/include
            NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
  if(NOT SK_JNI_INCLUDE)
    message(FATAL_ERROR "jni.h not found: install openjdk-17-jdk-headless")
  endif()
  set(SK_JNI_INCLUDE_DIRS ${SK_JNI_INCLUDE} ${SK_JNI_INCLUDE}/linux)
endif()
target_include_directories(skengine_core SYSTEM PUBLIC ${SK_JNI_INCLUDE_DIRS})

if(SK_BUILD_TESTS)
  add_test(NAME host_jni_name_mangling
           COMMAND ${CMAKE_COMMAND} -DSK_JNI_MANGLE_SELF_TEST=ON
                   -P ${CMAKE_SOURCE_DIR}/cmake/parts/host.cmake)
endif()

# ---- The desktop Java host ----

if(NOT SK_JVM_AVAILABLE OR NOT Java_FOUND)
  return()
endif()

include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all -Werror)
file(GLOB SK_DESKTOP_HOST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/platform/java/org/skengine/*.java)
add_jar(SKDesktopHost SOURCES ${SK_DESKTOP_HOST_SOURCES}
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)

# The Java sources declare the default host class; another setting has no
# desktop host to be driven by.
if(NOT SK_BUILD_TESTS OR NOT SK_HOST_CLASS STREQUAL "org/skengine/SKEngineActivity")
  return()
endif()

# ---- Tests in a real JVM ----

# A library like libSKEngine.so, but with the test application in place of
# the game's: the test's createAppilcation and probe natives, and from the
# engine archive only what they and the entry points need (so the archive's
# own application never comes along).
file(GLOB SK_JVM_TEST_NATIVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvm/native/*.cpp)
add_library(SKEngineJvmTest SHARED ${SK_JVM_TEST_NATIVE_SOURCES})
target_link_libraries(SKEngineJvmTest PRIVATE skengine_core)
foreach(entry IN LISTS SK_HOST_ENTRY_NAMES)
  target_link_options(SKEngineJvmTest PRIVATE "LINKER:--undefined=${SK_HOST_ENTRY_PREFIX}${entry}")
endforeach()
set_target_properties(SKEngineJvmTest PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

file(GLOB SK_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/java/org/skengine/test/*.java)
add_jar(SKJvmTests SOURCES ${SK_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKJvmTests SKEngineJvmTest)

# Under the sanitizers the library needs their runtimes, and an uninstrumented
# program (the JVM) can only host them when they are loaded first. The JVM
# uses SIGSEGV itself (null checks, safepoints), so the sanitizer leaves that
# signal alone; leak checking is off because the JVM never frees its heap.
set(sk_jvm_environment "SK_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
if(SK_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE sk_libasan OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
                  OUTPUT_VARIABLE sk_libubsan OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND sk_jvm_environment
       "LD_PRELOAD=${sk_libasan}:${sk_libubsan}"
       "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:abort_on_error=1"
       "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# One group of a JVM test program as the test jvm.GROUP: the program's class
# in org.skengine.test runs the group on a library (the test library unless
# another target is named), with the JVM options, class path, environment and
# timeout given. The timeout is a group's own measure of a hang; on a loaded
# machine a sanitized JVM boots several times slower, so no group gets less
# than five minutes.
#   sk_add_jvm_test(GROUP g CLASS c CLASSPATH cp TIMEOUT s [LIBRARY target]
#                   [OPTIONS option...] [ENVIRONMENT NAME=value...])
function(sk_add_jvm_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "GROUP;CLASS;CLASSPATH;TIMEOUT;LIBRARY"
                        "OPTIONS;ENVIRONMENT")
  if(NOT arg_LIBRARY)
    set(arg_LIBRARY SKEngineJvmTest)
  endif()
  if(arg_TIMEOUT LESS 300)
    set(arg_TIMEOUT 300)
  endif()
  add_test(NAME jvm.${arg_GROUP}
           COMMAND ${Java_JAVA_EXECUTABLE} ${arg_OPTIONS} -cp "${arg_CLASSPATH}"
                   org.skengine.test.${arg_CLASS} ${arg_GROUP} $<TARGET_FILE:${arg_LIBRARY}>)
  set_tests_properties(jvm.${arg_GROUP} PROPERTIES
    ENVIRONMENT "${arg_ENVIRONMENT}"
    # -Xcheck:jni reports misuse of the JNI as warnings; they are failures here.
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|ERROR: AddressSanitizer|runtime error:"
    TIMEOUT ${arg_TIMEOUT})
endfunction()

get_target_property(sk_host_jar SKDesktopHost JAR_FILE)
get_target_property(sk_tests_jar SKJvmTests JAR_FILE)
set(SK_JVM_TEST_GROUPS before-start startup frames switching touch touch-trails pause-stop resources stereo sound
    skif-sound skif-device skif-text skif-social skif-bluetooth skif-unused
    missing-methods throwing-host)
foreach(group IN LISTS SK_JVM_TEST_GROUPS)
  sk_add_jvm_test(GROUP ${group} CLASS JvmTests CLASSPATH "${sk_host_jar}:${sk_tests_jar}"
                  OPTIONS -Xcheck:jni -Xshare:auto ENVIRONMENT ${sk_jvm_environment} TIMEOUT 60)
endforeach()
