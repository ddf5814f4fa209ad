# One shared library per platform folder and per deliverable. Sources are every .cpp below the
# folder except its tests/ and bench/; tests/ becomes one GoogleTest program, bench/ one
# Google Benchmark program (built, never run by CTest).

set(VX_PLATFORM_ROOT ${CMAKE_SOURCE_DIR}/platform)

function(_vx_sources out dir)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER srcs EXCLUDE REGEX "/(tests|bench)/")
    set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(_vx_tests_and_bench name dir)
    cmake_parse_arguments(A "" "" "TEST_LINKS" ${ARGN})
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
    if(tests)
        add_executable(${name}_tests ${tests})
        target_compile_definitions(${name}_tests PRIVATE VX_LIBRARY_MARKER="${name}_tests")
        target_link_libraries(${name}_tests PRIVATE ${name} ${A_TEST_LINKS} vx_test_main
                              GTest::gtest GTest::gmock)
        target_include_directories(${name}_tests PRIVATE ${dir}/tests)
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
                             WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES TIMEOUT 600)
    endif()
    file(GLOB_RECURSE benches CONFIGURE_DEPENDS ${dir}/bench/*.cpp)
    if(benches)
        add_executable(${name}_bench ${benches})
        target_link_libraries(${name}_bench PRIVATE ${name} ${A_TEST_LINKS}
                              benchmark::benchmark benchmark::benchmark_main)
    endif()
endfunction()

# vx_platform_library(<name> [LINKS <public libs>] [PRIVATE_LINKS <libs>] [TEST_LINKS <libs>])
# A folder without sources becomes an INTERFACE library.
function(vx_platform_library name)
    cmake_parse_arguments(A "" "" "LINKS;PRIVATE_LINKS;TEST_LINKS" ${ARGN})
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    _vx_sources(srcs ${dir})
    if(srcs)
        add_library(${name} SHARED ${srcs})
        target_compile_definitions(${name} PRIVATE VX_LIBRARY_MARKER="${name}")
        target_include_directories(${name} PUBLIC ${VX_PLATFORM_ROOT})
        target_link_libraries(${name} PUBLIC ${A_LINKS} PRIVATE ${A_PRIVATE_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${VX_PLATFORM_ROOT})
        target_link_libraries(${name} INTERFACE ${A_LINKS})
    endif()
    _vx_tests_and_bench(${name} ${dir} TEST_LINKS ${A_TEST_LINKS})
endfunction()

# vx_deliverable(<name> [LINKS <libs>] [TEST_LINKS <libs>]): one of the system's libraries.
function(vx_deliverable name)
    cmake_parse_arguments(A "" "" "LINKS;PRIVATE_LINKS;TEST_LINKS" ${ARGN})
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    _vx_sources(srcs ${dir})
    add_library(${name} SHARED ${srcs})
    target_compile_definitions(${name} PRIVATE VX_LIBRARY_MARKER="${name}")
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_LINKS} PRIVATE ${A_PRIVATE_LINKS})
    _vx_tests_and_bench(${name} ${dir} TEST_LINKS ${A_TEST_LINKS})
endfunction()
