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
    # The sanitizer build's library starts from precompiled system headers.
    if(BREVISTO_LIBRARY_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      brevisto_precompiled_headers(${name} ${PROJECT_SOURCE_DIR}/cmake/library_headers.h)
    endif()
    # With BREVISTO_UNITY_LIBRARY on, the component's files compile a few to
    # a unit as the test programs' do (brevisto_unity_batches): one file at a
    # time, the library and the app spent a third of their compile on the
    # same headers again. A file that forgets an include its batch
    # neighbours bring shows only when it compiles alone (turn the option
    # off to check); gcc's warning on a batch file's types is left out as
    # for the tests (brevisto_test_code).
    if(BREVISTO_UNITY_LIBRARY)
      target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      cmake_language(EVAL CODE "cmake_language(DEFER CALL brevisto_unity_batches [[${name}]])")
    endif()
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
# SKIP_UNITY_BUILD_INCLUSION where it is listed. Both builds batch them: a
# test file that forgets an include its batch neighbours bring shows only
# when it compiles alone (turn the option off to check).
#
# BREVISTO_TEST_CODE_OPTIONS holds further options for that code alone: the
# sanitizer build leaves the fuzzers' coverage counters out of it
# (-fno-sanitize=fuzzer-no-link), which only the library needs.
#
# With BREVISTO_TEST_PCH on (the sanitizer build, clang), every file starts
# from the system headers of cmake/test_headers.h compiled once per target
# (brevisto_precompiled_headers): with each file compiled alone, those
# headers were parsed and their templates instantiated again in each.
function(brevisto_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1> $<$<CONFIG:Debug>:-O0>
                                           ${BREVISTO_TEST_CODE_OPTIONS})
  if(BREVISTO_TEST_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    brevisto_precompiled_headers(${target} ${PROJECT_SOURCE_DIR}/cmake/test_headers.h)
  endif()
  if(BREVISTO_UNITY_TESTS)
    # gcc takes each file of a batch for a header (only the batch itself is
    # the main file) and warns where a type there holds one from its own
    # anonymous namespace, which is no fault in a file compiled once.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    # At the end of the calling folder's list file, when every source and
    # every source property of the target is known (a deferred call reads
    # its arguments when it runs, so the name goes in now).
    cmake_language(EVAL CODE "cmake_language(DEFER CALL brevisto_unity_batches [[${target}]])")
  endif()
endfunction()

# brevisto_unity_batches(TARGET)
#
# Writes the batches of TARGET as files of the build that include their
# sources by their path from the repository root, and compiles those
# instead. CMake's own unity files name each source by its absolute path,
# which the preprocessed text carries: a fresh clone in another folder then
# misses the compiler cache on every batch, where these hit. The batches
# are those CMake would make: the C++ sources in their listed order,
# BREVISTO_UNITY_BATCH to a file, leaving out what has to compile alone
# (generated files, sources with options or defines of their own, a file
# that includes its own moc output, SKIP_UNITY_BUILD_INCLUSION, and a file
# another target of the folder compiles too: a source's properties belong
# to its folder, so it cannot be left out of one target alone).
function(brevisto_unity_batches target)
  # The test peers are a component and test code at once: one set of batches.
  get_target_property(batched ${target} BREVISTO_BATCHED)
  if(batched)
    return()
  endif()
  set_target_properties(${target} PROPERTIES BREVISTO_BATCHED TRUE)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(shared "")
  get_directory_property(folder_targets BUILDSYSTEM_TARGETS)
  foreach(other IN LISTS folder_targets)
    get_target_property(other_type ${other} TYPE)
    if(other STREQUAL target OR other_type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(other_srcs ${other} SOURCES)
    foreach(other_src IN LISTS other_srcs)
      if(NOT other_src MATCHES "\\$<")
        cmake_path(ABSOLUTE_PATH other_src BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE other_abs)
        list(APPEND shared ${other_abs})
      endif()
    endforeach()
  endforeach()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  set(batch "")
  set(members "")
  set(count 0)
  set(index 0)
  set(batch_files "")
  foreach(src IN LISTS srcs)
    if(src MATCHES "\\$<" OR NOT src MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE abs)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${abs} NORMALIZE in_build)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${abs} NORMALIZE in_source)
    if(in_build OR NOT in_source OR abs IN_LIST shared)
      continue()
    endif()
    set(alone FALSE)
    foreach(prop GENERATED SKIP_UNITY_BUILD_INCLUSION COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS
                 INCLUDE_DIRECTORIES HEADER_FILE_ONLY)
      get_source_file_property(value ${abs} ${prop})
      if(value)
        set(alone TRUE)
      endif()
    endforeach()
    if(NOT alone)
      file(STRINGS ${abs} moc_includes REGEX "^#include [\"<][^\">]*\\.moc[\">]")
      if(moc_includes)
        set(alone TRUE)
      endif()
    endif()
    if(alone)
      continue()
    endif()
    cmake_path(RELATIVE_PATH abs BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE rel)
    string(APPEND batch "#include \"${rel}\"\n")
    list(APPEND members ${abs})
    math(EXPR count "${count} + 1")
    if(count EQUAL BREVISTO_UNITY_BATCH)
      brevisto_write_batch(${out_dir}/batch_${index}.cpp "${batch}")
      list(APPEND batch_files ${out_dir}/batch_${index}.cpp)
      math(EXPR index "${index} + 1")
      set(batch "")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    brevisto_write_batch(${out_dir}/batch_${index}.cpp "${batch}")
    list(APPEND batch_files ${out_dir}/batch_${index}.cpp)
  endif()
  if(members)
    set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY TRUE)
    target_sources(${target} PRIVATE ${batch_files})
    # The batches name their files from the repository root.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# Writes FILE only when its text changes, so a new configure recompiles
# no batch whose files stayed the same.
function(brevisto_write_batch file text)
  set(BREVISTO_BATCH_TEXT "// Written by the build: these files compiled as one translation unit.\n${text}")
  file(CONFIGURE OUTPUT ${file} CONTENT "@BREVISTO_BATCH_TEXT@" @ONLY)
endfunction()

# brevisto_precompiled_headers(TARGET HEADER)
#
# Compiles HEADER (system headers only) into clang's precompiled form with
# TARGET's own flags, and has every C++ file of TARGET start from it. The
# compiled form holds no path of the clone (cmake/precompile.sh), so the
# compiler cache, which hashes it into every file's key, still serves a
# fresh clone in another folder; targets whose flags agree share one
# compile. The flags are those CMake gives the
# target's files minus the include folders: any difference clang checks
# (macros, position-independent code, language options) stops the compile.
function(brevisto_precompiled_headers target header)
  # One set a target: the test peers are a component and test code at once,
  # and take the library's.
  get_target_property(taken ${target} BREVISTO_PRECOMPILED)
  if(taken)
    return()
  endif()
  set_target_properties(${target} PROPERTIES BREVISTO_PRECOMPILED ${header})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_pch)
  set(out ${dir}/headers.pch)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(pic ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
  else()
    set(pic ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  set(defs "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/precompile.sh ${out} ${header} ${PROJECT_BINARY_DIR}/precompiled
            ${CMAKE_CXX_COMPILER}
            "$<$<BOOL:${defs}>:-D$<JOIN:${defs},;-D>>" ${flags} ${pic}
            ${CMAKE_CXX_COMPILE_OPTIONS_VISIBILITY}${CMAKE_CXX_VISIBILITY_PRESET}
            ${CMAKE_CXX_COMPILE_OPTIONS_VISIBILITY_INLINES_HIDDEN}
            "$<FILTER:$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>,EXCLUDE,-include-pch>" ${BREVISTO_CXX_ONLY_OPTIONS}
            ${CMAKE_CXX${CMAKE_CXX_STANDARD}_STANDARD_COMPILE_OPTION}
    DEPENDS ${header} ${PROJECT_SOURCE_DIR}/cmake/precompile.sh
    DEPFILE ${out}.d
    COMMENT "Precompiling the system headers of ${target}"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${target}_pch DEPENDS ${out})
  add_dependencies(${target} ${target}_pch)
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${out}")
endfunction()
