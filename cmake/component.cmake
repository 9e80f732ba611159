# brevisto_component(NAME [DEPS dep...] [TEST_DEPS dep...] [EXCLUDE subfolder...])
#
# Builds the static library NAME from every .cpp in the calling folder and its
# subfolders (tests/ excluded), and, when there are tests, one GoogleTest
# program NAME_tests from tests/*_test.cpp (plus any other .cpp in tests/),
# registered with CTest. Paths named in EXCLUDE (a subfolder, or a file
# without its ending) belong elsewhere. Includes are written from the repository root.
function(brevisto_component name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/${sub}[/.]")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  if(BREVISTO_BUILD_TESTS)
    file(GLOB_RECURSE test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    foreach(sub IN LISTS ARG_EXCLUDE)
      list(FILTER test_srcs EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/${sub}[/.]")
    endforeach()
    if(test_srcs)
      add_executable(${name}_tests ${test_srcs})
      # The test folders come from brevisto_test_paths (testing/paths/test_paths.h).
      target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} brevisto_test_paths GTest::gtest GTest::gmock
                                                  GTest::gtest_main)
      brevisto_test_code(${name}_tests)
      gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
  endif()
endfunction()

# brevisto_test_code(TARGET)
#
# Test programs and test peers are compiled at -O1 in the optimised build and
# at -O0 in a debug build (the sanitizer build): their own code is a small
# part of what a test runs, and the optimiser took a third of their compile
# time (gcc at -O2; clang at -O1 with the sanitizers: 40 %). A Release build
# (the benchmarks) keeps its -O3.
#
# With BREVISTO_UNITY_TESTS on, they are also compiled BREVISTO_UNITY_BATCH
# files per translation unit: a test file spends most of its compile on the
# same project and outside headers as its neighbours, and a batch parses
# them once (four core worker test files: 135 CPU-s one at a time, 53 s as
# one unit). Each file's file-local names stay distinct so any batch
# compiles; a file that cannot share a unit is marked
# SKIP_UNITY_BUILD_INCLUSION where it is listed. The sanitizer build turns
# the option off, so there every file still compiles alone and a missing
# include still shows.
function(brevisto_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1> $<$<CONFIG:Debug>:-O0>)
  if(BREVISTO_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BREVISTO_UNITY_BATCH})
    # gcc takes each file of a batch for a header (only the batch itself is
    # the main file) and warns where a type there holds one from its own
    # anonymous namespace, which is no fault in a file compiled once.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()
