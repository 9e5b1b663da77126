# Language level, warnings, sanitizers and the tools that keep the edit-build loop short.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Money is compared and rounded exactly, so a multiply and an add must never be fused.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 sees overlapping and oversized copies in ordinary uses of std::string.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()

option(BISTRO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(BISTRO_SANITIZE)
    # The instrumentation makes GCC see uninitialised values in calls through member pointers.
    add_compile_options(-Wno-maybe-uninitialized)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

option(BISTRO_FUZZ "Build the fuzz targets under tests/fuzz, with clang's fuzzer and the sanitizers" OFF)
if(BISTRO_FUZZ)
    # Another compiler warns of other things; the ordinary build keeps the code clean of them.
    # Clang 14 cannot assemble the function checks of the undefined-behaviour sanitizer next to the fuzzer's.
    add_compile_options(-Wno-error -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
