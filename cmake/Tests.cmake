# One program holds every test; CTest runs each in a process of its own.

enable_testing()
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS Tests/*.cpp)
add_executable(kibo-tests ${test_sources})
target_link_libraries(kibo-tests PRIVATE drive pack GTest::gmock OpenSSL::Crypto)
target_precompile_headers(kibo-tests PRIVATE cmake/Precompiled.h <gmock/gmock.h> <gtest/gtest.h>)
target_compile_definitions(kibo-tests PRIVATE KIBO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
gtest_discover_tests(kibo-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
