set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")

set(warnings -Wall -Wextra -Wpedantic)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # Clang has no warning for a local that shadows only another local.
    list(APPEND warnings -Wshadow=local)
endif()
add_compile_options(${warnings} -Wconversion -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC raises these two falsely, from inside std::variant and std::string.
    add_compile_options(-Wno-maybe-uninitialized -Wno-restrict)
endif()
# The rules are single-precision arithmetic as written: a fused multiply-add would change their results.
add_compile_options(-ffp-contract=off)
add_compile_options(-pthread)
add_link_options(-pthread)

if(KELVARIN_SANITIZE OR KELVARIN_FUZZ)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
if(KELVARIN_FUZZ)
    # Every library reports its coverage to the fuzzer; only the fuzz targets link its main (tests/fuzz/).
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # ccache leaves anything that uses a precompiled header alone unless it is given these two.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
