# Every folder of sources is one library whose files are found by glob, so adding a
# source file never needs a build-file edit. Include paths are rooted at src/ (and at
# the project root for server/ and tests/), e.g. #include "platform/net/http_client.h".

# With MATKA_FUZZ, the libraries and the fuzz targets carry libFuzzer's coverage hooks, so a
# fuzzer is guided by the code it calls. Test executables do not: with both these hooks and
# the undefined-behaviour checker, clang 14 fails on some coroutine code ("Cannot represent
# a difference across sections").
set(MATKA_FUZZ_COVERAGE $<$<BOOL:${MATKA_FUZZ}>:-fsanitize=fuzzer-no-link>)

function(matka_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_options(${name} PRIVATE ${MATKA_FUZZ_COVERAGE})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# One GoogleTest executable per test folder: every *.cpp in it (tests and their fixtures).
function(matka_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    MATKA_BINARY_DIR="${PROJECT_BINARY_DIR}" MATKA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  # Under tests/server the same tests run again on PostgreSQL (see there).
  if(MATKA_TESTS_ON_POSTGRES)
    gtest_discover_tests(${name} TEST_PREFIX "postgres." DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED postgres_cluster
                 ENVIRONMENT "MATKA_TEST_POSTGRES=${MATKA_TEST_POSTGRES_URI}")
  endif()
endfunction()

# One Google Benchmark executable per source file in bench/.
function(matka_benchmark name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
endfunction()

# A fuzz target: `source` defines LLVMFuzzerTestOneInput. Every build replays the saved
# inputs in `corpus` as a test (`name`_replay); a clang build also links libFuzzer into
# `name` for coverage-guided runs (see matka_fuzzer).
function(matka_fuzz_target name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
  add_executable(${name}_replay ${ARG_SOURCE}
    ${PROJECT_SOURCE_DIR}/tests/support/fuzz/corpus_replay_test.cpp)
  target_link_libraries(${name}_replay PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name}_replay PRIVATE MATKA_FUZZ_CORPUS="${ARG_CORPUS}")
  gtest_discover_tests(${name}_replay TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    matka_fuzzer(${name} SOURCE ${ARG_SOURCE} CORPUS ${ARG_CORPUS} DEPS ${ARG_DEPS})
  endif()
endfunction()

# The libFuzzer executable `name` (clang only), listed for scripts/fuzz with the folder of
# saved inputs it starts from (CORPUS, optional).
function(matka_fuzzer name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY MATKA_FUZZERS "${name}|$<TARGET_FILE:${name}>|${ARG_CORPUS}")
endfunction()

# Writes <build>/fuzzers.txt, one fuzzer a line: name, executable, corpus folder (tab
# separated), and adds the target `fuzzers` that builds them all.
function(matka_write_fuzzer_list)
  get_property(fuzzers GLOBAL PROPERTY MATKA_FUZZERS)
  if(NOT fuzzers)
    return()
  endif()
  set(lines "")
  set(targets "")
  foreach(entry IN LISTS fuzzers)
    string(REPLACE "|" "\t" line "${entry}")
    string(APPEND lines "${line}\n")
    string(REGEX REPLACE "\\|.*" "" target "${entry}")
    list(APPEND targets ${target})
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/fuzzers.txt CONTENT "${lines}")
  add_custom_target(fuzzers)
  add_dependencies(fuzzers ${targets})
endfunction()
