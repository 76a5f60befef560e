# The standard headers that nearly every file needs are parsed once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE sanitizers fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target the sanitizers and the precompiled header.
function(brinvale_target target)
    target_link_libraries(${target} PUBLIC sanitizers fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# One library from one folder. Its headers are reachable only through a link of its own in the
# build tree, so including a layer that is not among USES does not compile.
function(brinvale_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LIBRARIES")
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    set(headers ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${folder} ${headers}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    brinvale_target(${name})
    target_include_directories(${name} PUBLIC ${headers})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
endfunction()

# One part of the game's data, `src/model/PART/`, as the library `model_PART`. Its headers are
# reachable as "model/PART/..." only through a link to it. USES names the parts whose records its
# own headers hold.
function(brinvale_model_part part)
    cmake_parse_arguments(PARSE_ARGV 1 part "" "" "USES")
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/model/${part})
    set(headers ${CMAKE_BINARY_DIR}/include/model_${part})
    file(MAKE_DIRECTORY ${headers}/model)
    file(CREATE_LINK ${folder} ${headers}/model/${part} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(model_${part} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    brinvale_target(model_${part})
    target_include_directories(model_${part} PUBLIC ${headers})
    list(TRANSFORM part_USES PREPEND model_)
    target_link_libraries(model_${part} PUBLIC model_common ${part_USES})
    set_property(GLOBAL APPEND PROPERTY brinvale_model_parts ${part})
endfunction()

# The files of `src/model/` itself, each reachable as "model/FILE" through a link to LIBRARY.
function(brinvale_model_files library)
    set(headers ${CMAKE_BINARY_DIR}/include/${library}_files)
    file(MAKE_DIRECTORY ${headers}/model)
    foreach(file IN LISTS ARGN)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/model/${file} ${headers}/model/${file} SYMBOLIC)
    endforeach()
    get_target_property(type ${library} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${library} INTERFACE ${headers})
    else()
        target_include_directories(${library} PUBLIC ${headers})
    endif()
endfunction()
