# Game data: the text table is generated from the text sources in data/text/.
# The generator checks the sources first and fails this step on any problem
# (a missing or repeated id, a malformed line, a fixed row changed, a banned
# list of the wrong size...), so a broken text never reaches the library.
find_program(SK_PYTHON3 python3 REQUIRED)

set(SK_TEXT_SOURCE_DIR ${CMAKE_SOURCE_DIR}/data/text)
set(SK_TEXTGEN_DIR ${CMAKE_SOURCE_DIR}/tools/textgen)
set(SK_TEXT_TABLE_CPP ${CMAKE_BINARY_DIR}/generated/data/TextTableSource.cpp)
file(GLOB SK_TEXT_SOURCES CONFIGURE_DEPENDS ${SK_TEXT_SOURCE_DIR}/*.txt)

add_custom_command(
  OUTPUT ${SK_TEXT_TABLE_CPP}
  COMMAND ${SK_PYTHON3} ${SK_TEXTGEN_DIR}/textgen.py ${SK_TEXT_SOURCE_DIR} ${SK_TEXT_TABLE_CPP}
  DEPENDS ${SK_TEXT_SOURCES}
          ${SK_TEXTGEN_DIR}/textgen.py
          ${SK_TEXTGEN_DIR}/textcheck.py
          ${SK_TEXTGEN_DIR}/fixed_rows.tsv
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
