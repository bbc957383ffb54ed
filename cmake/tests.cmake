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

# The texts of every screen fit in every language the game ships and at three shapes of screen. Each run starts from
# the system's language, as a player's first launch does.
set(locale_of_en-us en-US)
set(locale_of_pt-br pt-BR)
set(locale_of_jp-jp ja-JP)
set(locale_of_zh-tw zh-TW)
set(locale_of_th-th th-TH)
set(locale_of_ko-kr ko-KR)
set(locale_of_pl-pl pl-PL)
set(locale_of_es-es es-ES)
set(locale_of_es-la es-MX)
set(locale_of_it-it it-IT)
set(locale_of_tr-tr tr-TR)
set(locale_of_sv-se sv-SE)
set(locale_of_fr-fr fr-FR)
set(locale_of_de-de de-DE)
set(locale_of_ar-sa ar-SA)
set(localization_config ${PROJECT_SOURCE_DIR}/assets/data/QevLocalizationConfig.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${localization_config})
file(READ ${localization_config} localization_json)
string(JSON culture_count LENGTH "${localization_json}" _supportedCultures)
math(EXPR last_culture "${culture_count} - 1")
foreach(index RANGE ${last_culture})
  string(JSON culture GET "${localization_json}" _supportedCultures ${index})
  if(NOT DEFINED locale_of_${culture})
    message(FATAL_ERROR "cmake/tests.cmake: give the culture ${culture} a locale")
  endif()
  foreach(size 1280x720 1024x768 2560x1080)
    foreach(part menu run tutorials)
      add_test(NAME play.fit.${part}.${culture}.${size}
               COMMAND velmars-drive --locale ${locale_of_${culture}} --size ${size}
                       ${PROJECT_SOURCE_DIR}/tests/play/fit/${part}.play)
      set_tests_properties(play.fit.${part}.${culture}.${size} PROPERTIES LABELS play TIMEOUT 300)
    endforeach()
  endforeach()
endforeach()

# A player new to the game, with what a thrifty player has by then, wins 1-1 and a stage of each area on a few seeds:
# the short form of the measure in docs/measures.md.
add_test(NAME play.novice COMMAND scripts/fight-sweep --build ${PROJECT_BINARY_DIR} --jobs 2 --seeds 3 --at-least 3
         0 5 16 27 38 44 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(play.novice PROPERTIES LABELS play TIMEOUT 600)

# The second launch goes on from the home that the first run keeps.
set_tests_properties(play.first_run PROPERTIES FIXTURES_SETUP first_run_home)
set_tests_properties(play.second_launch PROPERTIES FIXTURES_REQUIRED first_run_home)

# The save against kills at random and at exact moments, damaged files, signals, a closed window, a full or read-only
# disk, folders that cannot be entered and names too long; scripts/crash-safety alone does 200 random kills and 20 at each exact moment.
add_test(NAME crash-safety COMMAND scripts/crash-safety --build ${PROJECT_BINARY_DIR} --rounds 5 --moment-rounds 2
         --field-saves 12
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
# Alone, because a real window on a machine busy with the other tests can miss its cue.
set_tests_properties(crash-safety PROPERTIES LABELS play TIMEOUT 600 RUN_SERIAL TRUE)

# The installed game, started from another folder, finds its data and keeps its save where the README says.
add_test(NAME install COMMAND scripts/install-check ${PROJECT_BINARY_DIR} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(install PROPERTIES LABELS play TIMEOUT 300)
