# tavix_prefix_map_options(OUT <dir>)
# The options that make __FILE__ of a source under <dir> relative to <dir>, also when the compiler is
# given the source by a path relative to the build directory (as a compiler cache may pass it).
function(tavix_prefix_map_options out dir)
  file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${dir})
  string(REGEX REPLACE "/+$" "" relative "${relative}")
  set(${out} -fmacro-prefix-map=${dir}/= -fmacro-prefix-map=${relative}/= PARENT_SCOPE)
endfunction()

# tavix_library(NAME DIR <dir> [LINKS <targets...>] [PRIVATE_LINKS <targets...>])
# One shared library from every source file under <dir>/src (recursively), and NAME_internal, the
# interface through which tests, benches and fuzz targets reach its private headers (<dir>/src).
function(tavix_library name)
  cmake_parse_arguments(ARG "" "DIR" "LINKS;PRIVATE_LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/src/*.cpp)
  add_library(${name} SHARED ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  target_include_directories(${name} PRIVATE ${ARG_DIR}/src)
  # A library's own sources name themselves relative to its project directory ("src/...").
  tavix_prefix_map_options(map ${ARG_DIR})
  target_compile_options(${name} PRIVATE ${map})
  add_library(${name}_internal INTERFACE)
  target_include_directories(${name}_internal INTERFACE ${ARG_DIR}/src)
  target_link_libraries(${name}_internal INTERFACE ${name})
endfunction()

# tavix_test(NAME DIR <dir> LINKS <targets...>)
# One GoogleTest binary from every source file in <dir>, registered with ctest; LINKS names the
# libraries and fixture targets (tests/fixtures) it uses beyond the os layer's.
function(tavix_test name)
  cmake_parse_arguments(ARG "" "DIR" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock tavix_test_os)
  include(GoogleTest)
  # LeakSanitizer's thread tracer can crash on the dynamic TLS of the GL driver's threads (it records
  # a garbage block for them), so dynamic TLS is not intercepted.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:intercept_tls_get_addr=0")
endfunction()
