# The sanitized build: AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer on every
# object, for the tests that exercise memory ownership and for the fuzz harnesses of tests/fuzz.
# Configure a build folder of its own with clang:
#   cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DBREAKWATER_SANITIZE=ON
# scripts/test does this; docs/robustness.md says what runs and how long it takes.
option(BREAKWATER_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)
if(BREAKWATER_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BREAKWATER_SANITIZE needs clang (-DCMAKE_CXX_COMPILER=clang++): the fuzz harnesses use libFuzzer")
  endif()
  # -O0 without NDEBUG: assertions stay on, and it builds in two thirds of the time -O1 takes; the
  # sanitized tests still run in seconds. Line tables are enough for symbolized reports and much
  # cheaper to build than full debug info.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O0")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -gline-tables-only
                      # Coverage for libFuzzer, in the same objects the sanitized tests run: one build serves both.
                      -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=address,undefined)
endif()
