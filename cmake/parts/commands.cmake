# Command keys and the progress file: the reader's fuzz target and the end-to-end run under Xvfb.

# libFuzzer target for the progress reader, built with clang when it is there.
find_program(ZEL_CLANGXX NAMES clang++ clang++-14)
if(ZEL_CLANGXX)
  set(ZEL_PROGRESS_FUZZ ${CMAKE_BINARY_DIR}/fuzz/progress_reader_fuzz)
  set(ZEL_PROGRESS_FUZZ_SOURCES
      ${CMAKE_SOURCE_DIR}/fuzz/progress_reader_fuzz.cpp
      ${CMAKE_SOURCE_DIR}/src/progress/progress_format.cpp)
  add_custom_command(
    OUTPUT ${ZEL_PROGRESS_FUZZ}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fuzz
    COMMAND ${ZEL_CLANGXX} -std=c++20 -g -O1 -Wall -Wextra
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
            -I${CMAKE_SOURCE_DIR}/src ${ZEL_PROGRESS_FUZZ_SOURCES} -o ${ZEL_PROGRESS_FUZZ}
    DEPENDS ${ZEL_PROGRESS_FUZZ_SOURCES}
            ${CMAKE_SOURCE_DIR}/src/progress/progress_format.h
            ${CMAKE_SOURCE_DIR}/src/game/game_state.h
    COMMENT "Building the progress reader's fuzz target"
    VERBATIM)
  add_custom_target(progress-reader-fuzz ALL DEPENDS ${ZEL_PROGRESS_FUZZ})
  add_test(NAME progress_reader_fuzz
           COMMAND ${ZEL_PROGRESS_FUZZ} -runs=100000 -max_total_time=60 -seed=1 -max_len=8192)
  set_tests_properties(progress_reader_fuzz PROPERTIES TIMEOUT 180)
endif()

# Reads and writes progress files for the end-to-end test and for maintainers.
add_executable(zelmora-progress tests/e2e/progress_tool.cpp src/progress/progress_format.cpp)
target_include_directories(zelmora-progress PRIVATE src)

# The real game under Xvfb, driven by xdotool.
find_package(X11 QUIET)
find_program(ZEL_XVFB Xvfb)
find_program(ZEL_XDOTOOL xdotool)
if(X11_FOUND AND ZEL_XVFB AND ZEL_XDOTOOL)
  # send-close-request is built by the window tests' fragment.
  foreach(mode quit resume unreadable)
    add_test(NAME e2e_${mode}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/quit_and_save.sh $<TARGET_FILE:zelmora>
                     $<TARGET_FILE:zelmora-progress> $<TARGET_FILE:send-close-request> ${mode})
    set_tests_properties(e2e_${mode} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
  endforeach()
endif()
