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
  # Compiled in batches of files: a third of the time to build, for the CI's two cores.
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -gline-tables-only
                      # Coverage for libFuzzer, in the same objects the sanitized tests run: one build serves both.
                      -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=address,undefined)
endif()

# Files whose file-local names (constants, helpers in an unnamed namespace) clash with another file of
# their library when compiled in one batch; they are compiled on their own. A new clash shows as a
# "redefinition" error in the sanitized build only: rename the name, or list the file here.
# Called once the engine and the game are added.
function(breakwater_sanitized_unity_exceptions)
  if(BREAKWATER_SANITIZE)
    set_source_files_properties(
      ${PROJECT_SOURCE_DIR}/engine/render/SeaPass.cpp
      ${PROJECT_SOURCE_DIR}/engine/vehicle/CarCamera.cpp
      ${PROJECT_SOURCE_DIR}/engine/vehicle/VehicleController.cpp
      DIRECTORY ${PROJECT_SOURCE_DIR}/engine PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    set_source_files_properties(
      ${PROJECT_SOURCE_DIR}/game/app/AutoplayIntro.cpp
      ${PROJECT_SOURCE_DIR}/game/cutscenes/CutScene3.cpp
      ${PROJECT_SOURCE_DIR}/game/drivers/CarDoor.cpp
      ${PROJECT_SOURCE_DIR}/game/gameplay/GameManagerOutcome.cpp
      DIRECTORY ${PROJECT_SOURCE_DIR}/game PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
