#pragma once
// The numbers of the seven effects and the music: the synthesiser files each sound under its
// number and the game plays it by the same number.

namespace zel {

enum SoundId : int {
  SoundLevelComplete = 1,
  SoundClick = 2,
  SoundPositionRestored = 3,
  SoundPositionStored = 4,
  SoundStep = 5,
  SoundTakeBack = 6,
  SoundRestart = 7,
  MusicTrack = 10,
};

// The effects are numbered 1 up to this without a gap.
constexpr int EffectCount = 7;

} // namespace zel
