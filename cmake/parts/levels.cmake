# The hundred levels: assets/levels.txt is compiled into the game's LevelTable and LevelDifficulty
# at build time, and the level tool checks, solves and designs levels.

# Level notation, solver, generator and rating: no game code, so the build step can use them.
add_library(zel_levels STATIC
  tools/levels/grid.cpp
  tools/levels/level_file.cpp
  tools/levels/properties.cpp
  tools/levels/solver.cpp
  tools/levels/generator.cpp
  tools/levels/puzzle_generator.cpp
  tools/levels/solution_figures.cpp
  tools/levels/rating.cpp)
target_include_directories(zel_levels PUBLIC tools/levels src)

add_executable(zelmora-level-table tools/levels/table_source.cpp)
target_link_libraries(zelmora-level-table PRIVATE zel_levels)

set(ZEL_LEVEL_SOURCE ${CMAKE_SOURCE_DIR}/assets/levels.txt)
set(ZEL_LEVEL_TABLE_CPP ${CMAKE_BINARY_DIR}/generated/level_table.cpp)
add_custom_command(
  OUTPUT ${ZEL_LEVEL_TABLE_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND zelmora-level-table ${ZEL_LEVEL_SOURCE} ${ZEL_LEVEL_TABLE_CPP}
  DEPENDS zelmora-level-table ${ZEL_LEVEL_SOURCE}
  COMMENT "Compiling the level source into the level table")
target_sources(zel_game PRIVATE ${ZEL_LEVEL_TABLE_CPP})

# The level tool runs the game's own move rules, so it links the game.
add_executable(zelmora-levels tools/levels/main.cpp)
target_link_libraries(zelmora-levels PRIVATE zel_levels zel_game)
target_compile_definitions(zelmora-levels PRIVATE ZEL_LEVELS_FILE="${ZEL_LEVEL_SOURCE}")

# The solver's own tests run inside the common test program.
target_link_libraries(zelmora_tests PRIVATE zel_levels)

# Every level property, every shipped solution replayed by the game's move rules, and the
# difficulty against the measured hardness.
add_test(NAME levels_check COMMAND zelmora-levels check)
set_tests_properties(levels_check PROPERTIES TIMEOUT 120)
