# The floors of the game, lowest first. A floor includes and links only the ones before it. The game itself is `app`;
# `devtools` stands on it and is linked only by the developer programs and the tests, so the game never reaches it.
set(FLOORS engine platform foundation promotion services driving frontend app devtools)

# Every .cpp file below the given folders of the current one. A header that has no .cpp file of its name gets one, since
# that is where the descriptions of its classes are compiled.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(TRANSFORM sources REPLACE "/\\./" /)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${patterns})

    foreach(header IN LISTS headers)
        cmake_path(REPLACE_EXTENSION header .cpp OUTPUT_VARIABLE partner)
        if(NOT ${PROJECT_SOURCE_DIR}/${partner} IN_LIST sources AND header MATCHES "^(src|tests)/(.*)")
            file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${partner} CONTENT "#include \"${CMAKE_MATCH_2}\"\n")
            list(APPEND sources ${PROJECT_BINARY_DIR}/${partner})
        endif()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library that is always linked whole, because components register themselves and content names them.
# It is linked as kerbside::<name>.
function(add_floor name)
    cmake_parse_arguments(FLOOR "" "" "ON;SOURCES" ${ARGN})
    add_library(${name} STATIC ${FLOOR_SOURCES})
    list(TRANSFORM FLOOR_ON PREPEND kerbside::)
    target_link_libraries(${name} PUBLIC ${FLOOR_ON})
    target_precompile_headers(${name} REUSE_FROM engine_core)

    add_library(${name}_whole INTERFACE)
    target_link_libraries(${name}_whole INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)
    add_library(kerbside::${name} ALIAS ${name}_whole)
endfunction()
