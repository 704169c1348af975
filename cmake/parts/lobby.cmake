# The co-op lobby's screen tests run on the quest flow's environment with the
# co-op tests' scripted session (tests/coop/FakeSession).
if(TARGET test_menus_lobby)
  target_sources(test_menus_lobby PRIVATE ${CMAKE_SOURCE_DIR}/tests/coop/FakeSession.cpp)
endif()
