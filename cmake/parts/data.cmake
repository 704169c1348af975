# Game data: the text table is generated from the text sources in data/text/.
# The generator checks the sources first and fails this step on any problem
# (a missing or repeated id, a malformed line, a fixed row changed, a banned
# list of the wrong size, a text left in English, a line too wide for its
# screen...), so a broken text never reaches the library.
find_program(SK_PYTHON3 python3 REQUIRED)

set(SK_TEXT_SOURCE_DIR ${CMAKE_SOURCE_DIR}/data/text)
set(SK_TEXTGEN_DIR ${CMAKE_SOURCE_DIR}/tools/textgen)
set(SK_TEXT_TABLE_CPP ${CMAKE_BINARY_DIR}/generated/data/TextTableSource.cpp)
file(GLOB SK_TEXT_SOURCES CONFIGURE_DEPENDS ${SK_TEXT_SOURCE_DIR}/*.txt)

add_custom_command(
  OUTPUT ${SK_TEXT_TABLE_CPP}
  COMMAND ${SK_PYTHON3} -B ${SK_TEXTGEN_DIR}/textgen.py ${SK_TEXT_SOURCE_DIR} ${SK_TEXT_TABLE_CPP}
  DEPENDS ${SK_TEXT_SOURCES}
          ${SK_TEXTGEN_DIR}/textgen.py
          ${SK_TEXTGEN_DIR}/textcheck.py
          ${SK_TEXTGEN_DIR}/fixed_rows.tsv
          ${SK_TEXTGEN_DIR}/line_widths.tsv
  COMMENT "Checking the text sources and generating the text table"
  VERBATIM)
target_sources(skengine_core PRIVATE ${SK_TEXT_TABLE_CPP})

if(SK_BUILD_TESTS)
  # The checker's own tests: each rule must catch the fault it is there for.
  add_test(NAME textgen_checker
           COMMAND ${SK_PYTHON3} -m unittest -v test_textcheck
           WORKING_DIRECTORY ${SK_TEXTGEN_DIR})
  set_tests_properties(textgen_checker PROPERTIES ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
endif()

if(SK_BUILD_TESTS)
  # Saves written by one process and read by the next: the first run fills
  # every saved value and stops, the second starts on the same save folder.
  add_executable(test_data_processes ${CMAKE_SOURCE_DIR}/tests/data/process/SaveAcrossProcesses.cpp)
  target_link_libraries(test_data_processes PRIVATE sk_test_support GTest::gtest_main)
  set(SK_PROCESS_SAVE_DIR ${CMAKE_BINARY_DIR}/data-process-saves)
  add_test(NAME data_processes_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${SK_PROCESS_SAVE_DIR})
  add_test(NAME data_processes_first_run
           COMMAND test_data_processes --gtest_filter=SaveAcrossProcesses.FirstRunWrites)
  add_test(NAME data_processes_second_run
           COMMAND test_data_processes --gtest_filter=SaveAcrossProcesses.SecondRunReads)
  set_tests_properties(data_processes_clean PROPERTIES FIXTURES_SETUP data_process_folder)
  set_tests_properties(data_processes_first_run PROPERTIES
                       FIXTURES_REQUIRED data_process_folder FIXTURES_SETUP data_process_saves
                       ENVIRONMENT "SK_PROCESS_SAVE_DIR=${SK_PROCESS_SAVE_DIR}")
  set_tests_properties(data_processes_second_run PROPERTIES
                       FIXTURES_REQUIRED data_process_saves
                       ENVIRONMENT "SK_PROCESS_SAVE_DIR=${SK_PROCESS_SAVE_DIR}")
endif()
