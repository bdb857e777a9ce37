# Compiler settings shared by every target.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)

# Games and scripts can drive almost any sum past 32 bits; it wraps instead of being undefined.
# Fused multiply-adds would change how the battle's formulas round.
add_compile_options(-fwrapv -ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlapping copies inside std::string's own operator+.
  add_compile_options(-Wno-restrict)
endif()

if(VELDRAKE_WERROR)
  add_compile_options(-Werror)
endif()

if(VELDRAKE_SANITIZERS)
  add_compile_options(-fsanitize=${VELDRAKE_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VELDRAKE_SANITIZERS})
endif()

if(VELDRAKE_FUZZERS)
  # Only the branches taken guide the fuzzers: tracing each comparison makes drawing a frame slow,
  # and the stack's depth differs from run to run.
  add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
  add_compile_definitions(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
endif()
