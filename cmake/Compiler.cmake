set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Records are filled with designated initialisers and leave the rest to their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# Fused multiply-adds round differently, and a recorded shot must fly the same in every build.
add_compile_options(-ffp-contract=off)

if(PELKO_STRICT)
  add_compile_options(-Werror -fsanitize=${PELKO_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${PELKO_SANITIZERS})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()
