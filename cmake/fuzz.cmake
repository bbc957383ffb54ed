# Fuzz targets for the readers of outside bytes (docs/fuzzing.md), with the libFuzzer engine of clang's runtime
# libraries. None is part of the normal build: build them by name.

# The text tables and text expressions stand on a few files, which clang builds on their own, with full coverage and
# under the sanitizers.
find_program(CLANGXX NAMES clang++-14 clang++ REQUIRED)
set(table_sources src/utils/persistence/nrbf/*.cpp)
set(text_sources src/utils/localization/text_expression.cpp src/engine/text/*.cpp)
set(table_libraries fmt)
set(text_libraries fmt icu-uc)
foreach(target table text)
  file(GLOB sources CONFIGURE_DEPENDS ${${target}_sources})
  execute_process(COMMAND pkg-config --libs ${${target}_libraries} OUTPUT_VARIABLE libraries
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(libraries)
  add_custom_command(
    OUTPUT fuzz-${target}
    COMMAND ${CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
            -DGLM_FORCE_CTOR_INIT -I${PROJECT_BINARY_DIR}/include/library -I${PROJECT_BINARY_DIR}/include/engine
            ${PROJECT_SOURCE_DIR}/tests/fuzz/${target}_fuzz.cpp ${sources} ${libraries} -o fuzz-${target}
    DEPENDS tests/fuzz/${target}_fuzz.cpp ${sources}
    COMMENT "Building the ${target} fuzz target" VERBATIM)
  add_custom_target(fuzz-${target}-target DEPENDS fuzz-${target})
endforeach()

# The save needs the whole game and its data. It takes the game's objects as the normal build makes them, so libFuzzer
# sees no coverage there and works by mutating real saves.
file(GLOB LIBFUZZER /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a)
if(NOT LIBFUZZER)
  message(FATAL_ERROR "VELMARS_FUZZ needs libFuzzer from clang's runtime libraries (libclang-rt-14-dev)")
endif()
list(GET LIBFUZZER 0 LIBFUZZER)
add_executable(fuzz-save EXCLUDE_FROM_ALL tests/fuzz/save_fuzz.cpp ${PROJECT_BINARY_DIR}/precompiled.cpp)
velmars_use(fuzz-save game)
target_link_libraries(fuzz-save PRIVATE engine-libraries ${LIBFUZZER})
add_dependencies(fuzz-save cook)
