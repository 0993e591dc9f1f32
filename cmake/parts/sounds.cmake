# The sounds are synthesised at build time and compiled into the game as byte arrays.
file(GLOB ZEL_SYNTH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/synth/*.cpp)
add_executable(zelmora-synth ${ZEL_SYNTH_SOURCES})
target_link_libraries(zelmora-synth PRIVATE PkgConfig::VORBISENC PkgConfig::VORBIS)
# The synthesis is heavy arithmetic; keep it quick even in unoptimised builds.
target_compile_options(zelmora-synth PRIVATE -O2)

set(ZEL_SOUND_DIR ${CMAKE_BINARY_DIR}/generated/sounds)
add_custom_command(
  OUTPUT ${ZEL_SOUND_DIR}/sound_assets.cpp
  COMMAND zelmora-synth ${ZEL_SOUND_DIR}
  DEPENDS zelmora-synth
  COMMENT "Synthesising the sounds"
  VERBATIM)
target_sources(zel_game PRIVATE ${ZEL_SOUND_DIR}/sound_assets.cpp)
