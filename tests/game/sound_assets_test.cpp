// The seven effects and the music held inside the program, and how the game loads and plays them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "board_game.h"
#include "game/sound_assets.h"
#include "headless_game.h"
#include "platform/audio.h"
#include "platform/held_back_source.h"
#include "platform/riff_chunks.h"

namespace zel {
namespace {

using testing::chunkBody;

// Two samples per frame: the mixer's output is interleaved stereo.
std::vector<int16_t> mixFrames(Mixer& m, size_t frames) {
  std::vector<int16_t> out(frames * 2);
  m.mix(out.data(), frames);
  return out;
}

// What each effect's image must hold. extensible marks the WAVE_FORMAT_EXTENSIBLE tag 0xFFFE
// instead of plain PCM 1.
struct TableRow {
  int id;
  size_t bytes;
  int channels;
  int rate;
  int bits;
  bool extensible;
  double seconds;
};

// The click is the only 24-bit, one-channel, extensible image and the fanfare the only 32000 Hz
// one. parseWave must still turn both into 16-bit samples.
const TableRow soundTable[] = {
    {SoundLevelComplete, 1088844, 2, 32000, 16, false, 8.51}, {SoundClick, 5132, 1, 44100, 24, true, 0.04},
    {SoundPositionRestored, 307790, 2, 44100, 16, false, 1.74}, {SoundPositionStored, 307790, 2, 44100, 16, false, 1.74},
    {SoundStep, 158846, 2, 44100, 16, false, 0.89},           {SoundTakeBack, 610894, 2, 44100, 16, false, 3.46},
    {SoundRestart, 833356, 2, 44100, 16, false, 4.72},
};

// An id with no image gives an empty vector instead of reading from a null pointer, so the checks
// that follow fail cleanly.
std::vector<uint8_t> imageOf(int id) {
  const EmbeddedSound e = embeddedSound(id);
  return e.data ? std::vector<uint8_t>(e.data, e.data + e.size) : std::vector<uint8_t>{};
}
TEST(EmbeddedSounds, EffectsHaveTheSizesFormatsAndLengthsOfTheTable) {
  for (const TableRow& row : soundTable) {
    SCOPED_TRACE(::testing::Message() << "sound " << row.id);
    const auto image = imageOf(row.id);
    EXPECT_EQ(image.size(), row.bytes);
    // chunkBody gives the offset of the "fmt " chunk's body, and 0 when the chunk is missing. The
    // format tag sits at byte 0 of that body and the bits per sample at byte 14.
    const size_t fmt = chunkBody(image, "fmt ");
    ASSERT_NE(fmt, 0u);
    uint16_t tag, bits;
    std::memcpy(&tag, image.data() + fmt, 2);
    std::memcpy(&bits, image.data() + fmt + 14, 2);
    EXPECT_EQ(tag, row.extensible ? 0xFFFE : 1);
    EXPECT_EQ(bits, row.bits);
    const auto pcm = parseWave(image.data(), image.size());
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->channels, row.channels);
    EXPECT_EQ(pcm->sampleRate, row.rate);
    // Lengths are given to the hundredth of a second.
    EXPECT_NEAR(static_cast<double>(pcm->frames()) / row.rate, row.seconds, 0.005);
  }
}

TEST(EmbeddedSounds, EffectsAreAudibleUnclippedAndEndInSilence) {
  for (const TableRow& row : soundTable) {
    SCOPED_TRACE(::testing::Message() << "sound " << row.id);
    const auto image = imageOf(row.id);
    const auto pcm = parseWave(image.data(), image.size());
    ASSERT_TRUE(pcm.has_value());
    int peak = 0;
    size_t railHits = 0;
    for (int16_t s : pcm->samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      // Samples at either rail are counted as clipping.
      railHits += s == 32767 || s == -32768;
    }
    EXPECT_GT(peak, 32768 / 4); // louder than -12 dBFS at its peak
    EXPECT_EQ(railHits, 0u);
    // The last few milliseconds fade out, so a sound never stops with a click.
    const size_t tail = static_cast<size_t>(pcm->sampleRate) / 1000 * static_cast<size_t>(pcm->channels);
    for (size_t i = pcm->samples.size() - tail; i < pcm->samples.size(); ++i)
      EXPECT_LT(std::abs(static_cast<int>(pcm->samples[i])), 300) << "sample " << i;
  }
}

TEST(EmbeddedSounds, TheTwoChimesDiffer) {
  const auto restored = imageOf(SoundPositionRestored), stored = imageOf(SoundPositionStored);
  const auto a = parseWave(restored.data(), restored.size()), b = parseWave(stored.data(), stored.size());
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->samples.size(), b->samples.size());
  size_t same = 0;
  // A pair counts as the same when the two samples lie within 64 of each other. Fewer than half
  // may match.
  for (size_t i = 0; i < a->samples.size(); ++i) same += std::abs(a->samples[i] - b->samples[i]) < 64;
  EXPECT_LT(same, a->samples.size() / 2);
}

TEST(EmbeddedSounds, MusicIsAStereoVorbisStreamOfAboutFiftySeconds) {
  const auto stream = imageOf(MusicTrack);
  ASSERT_GT(stream.size(), 100000u);
  EXPECT_EQ(std::memcmp(stream.data(), "OggS", 4), 0);
  const auto pcm = decodeOggVorbis(stream.data(), stream.size());
  ASSERT_TRUE(pcm.has_value());
  EXPECT_EQ(pcm->channels, 2);
  EXPECT_EQ(pcm->sampleRate, 44100);
  const double seconds = static_cast<double>(pcm->frames()) / 44100.0;
  EXPECT_NEAR(seconds, 49.57, 0.005);
  // Around 128 kbit/s on average: a nominal rate steers a variable one.
  const double kbits = static_cast<double>(stream.size()) * 8 / seconds / 1000;
  EXPECT_GT(kbits, 80);
  EXPECT_LT(kbits, 176);
  size_t railHits = 0;
  for (int16_t s : pcm->samples) railHits += s == 32767 || s == -32768;
  EXPECT_EQ(railHits, 0u);
}

TEST(EmbeddedSounds, MusicStreamHasFiftyOnePagesAndANominal128kbits) {
  const auto s = imageOf(MusicTrack);
  size_t pages = 0, pos = 0;
  // Each Ogg page has a 27-byte header, with its segment count at byte 26. A lacing table of that
  // many bytes follows, and those bytes sum to the body length. pos must land exactly on the
  // stream's end.
  while (pos + 27 <= s.size()) {
    ASSERT_EQ(std::memcmp(s.data() + pos, "OggS", 4), 0) << "page " << pages;
    const size_t segments = s[pos + 26];
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += s[pos + 27 + i];
    if (pages == 0) {
      // The identification header: packet type 1, "vorbis", version, channels, rate, then the bit rates.
      const uint8_t* id = s.data() + pos + 27 + segments;
      ASSERT_EQ(std::memcmp(id, "\x01vorbis", 7), 0);
      int32_t nominal;
      // After the 7-byte signature come a 4-byte version, 1 channel byte, a 4-byte rate and a
      // 4-byte maximum rate, which puts the nominal rate at offset 20.
      std::memcpy(&nominal, id + 20, 4);
      EXPECT_EQ(nominal, 128000);
    }
    pos += 27 + segments + body;
    ++pages;
  }
  EXPECT_EQ(pos, s.size());
  EXPECT_EQ(pages, 51u);
}

TEST(EmbeddedSounds, OnlyTheEightSoundNumbersHaveImages) {
  // Ids from -1 to 12 cover values below, between and above the known ones, so any stray image
  // would show.
  for (int id = -1; id <= 12; ++id) {
    const bool known = (id >= SoundLevelComplete && id <= EffectCount) || id == MusicTrack;
    EXPECT_EQ(embeddedSound(id).size > 0, known) << "sound " << id;
  }
}

TEST(SoundsInTheGame, TheGameLoadsAllEightSounds) {
  testing::HeadlessGame g;
  loadSounds(g.rt);
  // The literal ids must equal the seven effect constants and MusicTrack.
  for (int id : {1, 2, 3, 4, 5, 6, 7, 10}) EXPECT_TRUE(g.rt.mixer().hasSound(id)) << "sound " << id;
  EXPECT_EQ(g.rt.mixer().shape(10).channels, 2);
  g.rt.setSoundVolume(SoundStep, 3);
  g.rt.playSound(SoundStep);
  EXPECT_TRUE(g.rt.mixer().isPlaying(SoundStep));
  g.rt.haltSound(SoundStep);
  EXPECT_FALSE(g.rt.mixer().isPlaying(SoundStep));
}

TEST(SoundsInTheGame, EffectsPlayedWhereTheyLieMixAsTheirConvertedSamples) {
  testing::HeadlessGame g;
  loadSounds(g.rt);
  for (const TableRow& row : soundTable) {
    SCOPED_TRACE(::testing::Message() << "sound " << row.id);
    const auto image = imageOf(row.id);
    auto pcm = parseWave(image.data(), image.size());
    ASSERT_TRUE(pcm.has_value());
    Mixer converted;
    // The second mixer gets the samples straight from parseWave, so the game's mixer must match a
    // direct conversion sample for sample.
    converted.setSound(row.id, std::move(*pcm));
    for (Mixer* m : {&g.rt.mixer(), &converted}) {
      m->setVolume(row.id, 35);
      m->play(row.id);
    }
    // Mixed to the end in pieces of an odd size, the fanfare resampled from 32000 Hz included.
    size_t mixed = 0;
    while (converted.isPlaying(row.id) || g.rt.mixer().isPlaying(row.id)) {
      // Caps the loop at ten seconds of frames, so a sound that never stops fails the test instead
      // of hanging it.
      ASSERT_LT(mixed, 10u * MixRate);
      // 997 frames is an odd size, so piece edges rarely line up with any buffer boundary inside
      // the mixer.
      ASSERT_EQ(mixFrames(g.rt.mixer(), 997), mixFrames(converted, 997)) << "from frame " << mixed;
      mixed += 997;
    }
    // The tolerance is wider here because mixed counts whole 997-frame pieces past the sound's
    // end.
    EXPECT_NEAR(static_cast<double>(mixed) / MixRate, row.seconds, 0.03);
  }
}

TEST(SoundsInTheGame, TheFanfareAtThirtyTwoKilohertzSoundsForItsOwnLengthAtTheDeviceRate) {
  const auto fanfare = imageOf(SoundLevelComplete);
  auto pcm = parseWave(fanfare.data(), fanfare.size());
  ASSERT_TRUE(pcm.has_value());
  ASSERT_EQ(pcm->sampleRate, 32000);
  Mixer f;
  f.setSound(SoundLevelComplete, std::move(*pcm));
  f.play(SoundLevelComplete);
  size_t played = 0;
  // The loop is capped at ten seconds. played counts in steps of 100, so it overshoots the true
  // end by under 100 frames.
  for (; f.isPlaying(SoundLevelComplete) && played < 10u * MixRate; played += 100) mixFrames(f, 100);
  EXPECT_NEAR(static_cast<double>(played) / MixRate, 8.51, 0.005);
}

// The game's own frames go on while the music's decoder is stalled: a level is entered, the music
// starts, and every frame is presented while the music waits at its start.
TEST(SoundsInTheGame, AStalledMusicDecoderHoldsUpNoFrameOfTheGame) {
  testing::BoardGame g({"#@ $ .#"});
  const EmbeddedSound music = embeddedSound(MusicTrack);
  // letThrough(0) lets the source pass no data, so the decoder stalls at the music's start.
  auto held = std::make_unique<testing::HeldBackSource>(openOggVorbis(music.data, music.size));
  testing::HeldBackSource& source = *held;
  source.letThrough(0);
  testing::GateOpener opener{source};
  Mixer& mixer = g.rt.mixer();
  mixer.setStream(MusicTrack, std::make_unique<StreamedSound>(std::move(held)));
  mixer.setRealTime(true);
  enterLevel(g.game);
  ASSERT_TRUE(mixer.isPlaying(MusicTrack));
  // One sixtieth of a second of stereo frames is mixed for each game frame.
  std::vector<int16_t> out(2 * (MixRate / 60));
  for (uint64_t frame = 1; frame <= 30; ++frame) {
    g.frame();
    ASSERT_EQ(g.presented(), frame);
    mixer.mix(out.data(), MixRate / 60);
    // While the presented count keeps rising, the music stays at position 0 and the mix stays
    // silent.
    EXPECT_EQ(mixer.position(MusicTrack), 0.0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
  }
  EXPECT_TRUE(mixer.isPlaying(MusicTrack));
}

} // namespace
} // namespace zel
