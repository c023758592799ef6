# Compiler settings, and the two functions that turn folders into targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -fPIC -pthread -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/= "SHELL:-Xclang -fno-pch-timestamp")
# The standard library's own stable_sort trips this warning.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -pthread)
include_directories(${CMAKE_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # Without these the cache passes over every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    CCACHE_DEPEND=1 ${CCACHE})
endif()

add_library(precompiled OBJECT cmake/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE cmake/Precompiled.h)
target_link_libraries(precompiled PUBLIC fmt::fmt)

# kibo_layer(name FOLDERS ... [EXCEPT regex] [USES ...] [PRECOMPILE headers ...])
# A library of every source below the folders, but for the programs' Main.cpp.
function(kibo_layer name)
    cmake_parse_arguments(LAYER "" "EXCEPT" "FOLDERS;USES;PRECOMPILE" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(LAYER_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${LAYER_USES})
    if(LAYER_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE cmake/Precompiled.h ${LAYER_PRECOMPILE})
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# kibo_program(name folder layers ...)
# The program whose Main.cpp lies in the folder.
function(kibo_program name folder)
    add_executable(${name} ${folder}/Main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
