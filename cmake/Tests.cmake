# GoogleTest: the system's prebuilt copy on the host, built from Debian's
# sources for the cross target.
if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Helpers shared by the tests (fixture writers and the like).
file(GLOB_RECURSE SK_TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/support/*.cpp ${CMAKE_SOURCE_DIR}/tools/fixtures/*.cpp)
add_library(sk_test_support STATIC ${SK_TEST_SUPPORT_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_include_directories(sk_test_support PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(sk_test_support PUBLIC skengine_staged skengine_core GTest::gtest GTest::gmock)

# One test program per folder of tests/ holding *_test.cpp files. Folders named
# jvm, fuzz, bench or content (the host-only content tool's) are built by
# their own fragments.
file(GLOB_RECURSE SK_TEST_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
set(SK_TEST_FOLDERS)
foreach(test_file IN LISTS SK_TEST_FILES)
  get_filename_component(folder ${test_file} DIRECTORY)
  if(NOT folder MATCHES "/(jvm|fuzz|bench|content)(/|$)")
    list(APPEND SK_TEST_FOLDERS ${folder})
  endif()
endforeach()
list(REMOVE_DUPLICATES SK_TEST_FOLDERS)

foreach(folder IN LISTS SK_TEST_FOLDERS)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${folder})
  string(REPLACE "/" "_" name "test_${rel}")
  # The tests and the helpers beside them (doubles, seams).
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE sk_test_support GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SK_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endforeach()
