# Maintainers' tool for choosing the level titles' names and phases.
add_executable(zelmora-title-widths tools/titles/title_widths.cpp)
target_link_libraries(zelmora-title-widths PRIVATE zel_game)
