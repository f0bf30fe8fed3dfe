# tavix_library(NAME DIR <dir> [LINKS <targets...>])
# One shared library from every source file under <dir>/src (recursively).
function(tavix_library name)
  cmake_parse_arguments(ARG "" "DIR" "LINKS;PRIVATE_LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/src/*.cpp)
  add_library(${name} SHARED ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  target_include_directories(${name} PRIVATE ${ARG_DIR}/src)
  # A library's own sources name themselves relative to its project directory ("src/...").
  target_compile_options(${name} PRIVATE -fmacro-prefix-map=${ARG_DIR}/=)
endfunction()

# tavix_test(NAME DIR <dir> LINKS <targets...>)
# One GoogleTest binary from every source file in <dir>, registered with ctest.
function(tavix_test name)
  cmake_parse_arguments(ARG "" "DIR" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock tavix_test_fixtures)
  include(GoogleTest)
  # LeakSanitizer's thread tracer can crash on the dynamic TLS of the GL driver's threads (it records
  # a garbage block for them), so dynamic TLS is not intercepted.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:intercept_tls_get_addr=0")
endfunction()
