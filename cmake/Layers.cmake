# What every folder may use, and the precompiled header that they all share.
file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common OBJECT ${PROJECT_BINARY_DIR}/common.cpp)
target_link_libraries(common PUBLIC fmt::fmt glm::glm tsl::ordered_map)
target_precompile_headers(common PRIVATE
    <algorithm> <array> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <tsl/ordered_map.h>)

# Makes src/NAME one library. The further arguments say what it links, as for target_link_libraries.
#
# src/ itself is on no include path. Each library exports a folder that holds nothing but a link to its own
# sources, so "NAME/Header.h" resolves only for those who link NAME, and a wrong-way include does not build.
function(kelvarin_layer name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)

    set(exported ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${exported})
    file(CREATE_LINK ${folder} ${exported}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${exported})
endfunction()

# Every executable reads the assets, the generated ones too.
function(kelvarin_executable name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
    add_dependencies(${name} generated-assets)
endfunction()
