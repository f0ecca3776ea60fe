if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles coroutines. Use clang-19: cmake --preset release")
endif()

set(QUARRO_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-pthread -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
# Under clang-19, libstdc++ 12 warns about its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread)
include_directories(${PROJECT_SOURCE_DIR})

# Vectors start at zero, rotations and matrices as the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

if(QUARRO_SANITIZERS)
    add_compile_options(-fsanitize=${QUARRO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUARRO_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)

    add_library(sanitizer-defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
    link_libraries(sanitizer-defaults)
endif()
