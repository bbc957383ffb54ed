include(GoogleTest)

add_library(test-support OBJECT tests/support/engine_test.cpp)
velmars_use(test-support engine-headers GTest::gtest)

function(velmars_tests name layer)
  list(TRANSFORM ARGN REPLACE "(.+)" "tests/\\1/*.cpp")
  velmars_program(${name} ${layer} ${ARGN})
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE test-support engine-libraries GTest::gmock_main PkgConfig::HttpServer)
  add_dependencies(${name} cook)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()

velmars_tests(engine-tests engine engine)
foreach(part midi_length recipe_book samples sound_layer synthesizer)
  target_sources(engine-tests PRIVATE tools/cook/audio/${part}.cpp)
endforeach()
velmars_tests(library-tests library events utils)
velmars_tests(game-tests game progress combat enemies run meta shell platform tools support/game)
target_link_libraries(game-tests PRIVATE driver)

add_test(NAME check COMMAND velmars-check)

# Scripts in folders below tests/play/ are not tests of their own: other scripts and tests include them.
file(GLOB play_scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${play_scripts})
  cmake_path(GET script STEM name)
  add_test(NAME play.${name} COMMAND velmars-drive ${script})
  set_tests_properties(play.${name} PROPERTIES LABELS play TIMEOUT 900)
endforeach()

# The second launch goes on from the home that the first run keeps.
set_tests_properties(play.first_run PROPERTIES FIXTURES_SETUP first_run_home)
set_tests_properties(play.second_launch PROPERTIES FIXTURES_REQUIRED first_run_home)

# The save against kills at random and at exact moments, damaged files, signals, a closed window and a full or
# read-only disk; scripts/crash-safety alone does 200 random kills and 20 at each exact moment.
add_test(NAME crash-safety COMMAND scripts/crash-safety --build ${PROJECT_BINARY_DIR} --rounds 5 --moment-rounds 2
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
# Alone, because a real window on a machine busy with the other tests can miss its cue.
set_tests_properties(crash-safety PROPERTIES LABELS play TIMEOUT 600 RUN_SERIAL TRUE)

# The installed game, started from another folder, finds its data and keeps its save where the README says.
add_test(NAME install COMMAND scripts/install-check ${PROJECT_BINARY_DIR} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(install PROPERTIES LABELS play TIMEOUT 300)
