# quarro_precompiled(<name> <header>): a precompiled header that many targets share.
function(quarro_precompiled name header)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${name} PRIVATE ${header})
    # Or ccache would see a new header after every clean build.
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
endfunction()

# quarro_use_precompiled(<target> <name>)
function(quarro_use_precompiled target name)
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${name})
    endif()
endfunction()

# quarro_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>]): every source below this folder but a main.cpp.
function(quarro_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} ${ARGN})
    quarro_use_precompiled(${name} precompiled)
    set_property(GLOBAL APPEND PROPERTY QUARRO_LIBRARIES ${name})
endfunction()

quarro_precompiled(precompiled ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
