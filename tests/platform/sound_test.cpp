/*
 * Checks the platform audio layer from three sides: RIFF/WAVE images built byte by byte here and
 * then damaged are fed to parseWave and waveSamplesInPlace, the synthesised Vorbis music and
 * harmed copies of it go to decodeOggVorbis, and PcmSound ramps and constants go to a Mixer whose
 * interleaved stereo output is compared sample by sample. The last tests go through a
 * HeadlessRuntime, which loads sounds into numbered slots of its mixer. One of them rewrites the
 * music's last Ogg page so the stream claims a chosen length. Each test builds its own fixtures,
 * so no state passes between tests.
 */
#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "file_faults.h"
#include "platform/audio.h"
#include "headless_runtime.h"
#include "synthesised_music.h"
#include "riff_chunks.h"

namespace zel {
namespace {

// --- small RIFF/WAVE images made here, independently of the game's synthesiser ---

struct FixtureShape {
  // True writes the 40-byte extensible format body with tag 0xFFFE; false writes the 16-byte plain
  // body with tag 1.
  bool extensible;
  int channels;
  int rate;
  // Only 16 and 24 come out as real depths: makeWave writes 24-bit samples as three bytes and
  // every other depth as two.
  int bits;
  size_t frames;
  bool infoChunkFirst = false; // an odd-sized chunk before the samples, to exercise padding
};

// Little-endian, as RIFF stores numbers: 0x1234 becomes the bytes 0x34, 0x12.
void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
// The low half goes first, so the four bytes run from least to most significant.
void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, x & 0xFFFF);
  put16(v, x >> 16);
}
void putText(std::vector<uint8_t>& v, const char* s) { v.insert(v.end(), s, s + std::strlen(s)); }

// The 16-bit value the fixture stores at a frame and channel.
int16_t fixtureSample(size_t frame, int channel) {
  // Values cover -30000..29999 and differ between channels, so a swapped or shifted channel shows.
  // For example, frame 1 on channel 1 gives (371 + 9001) % 60000 - 30000 = -20628.
  return static_cast<int16_t>(static_cast<int>((frame * 371 + static_cast<size_t>(channel) * 9001) % 60000) - 30000);
}

std::vector<uint8_t> makeWave(const FixtureShape& s) {
  // Bytes per frame, e.g. 2 channels of 24 bits make 6; the byte rate and the data size both
  // derive from it.
  const uint32_t block = static_cast<uint32_t>(s.channels * s.bits / 8);
  std::vector<uint8_t> v;
  putText(v, "RIFF");
  put32(v, 0); // filled in below
  putText(v, "WAVE");
  putText(v, "fmt ");
  // Body offsets the damage tests poke: tag 0, channels 2, rate 4, byte rate 8, block 12, bits 14.
  // The extensible body adds the extension size at 16, valid bits at 18, a mask at 20 and 16 bytes
  // from 24.
  put32(v, s.extensible ? 40 : 16);
  put16(v, s.extensible ? 0xFFFE : 1);
  put16(v, static_cast<uint32_t>(s.channels));
  put32(v, static_cast<uint32_t>(s.rate));
  put32(v, static_cast<uint32_t>(s.rate) * block);
  put16(v, block);
  put16(v, static_cast<uint32_t>(s.bits));
  if (s.extensible) {
    // An extension size of 22 covers the valid bits, the mask and the 16-byte table, making the
    // 40-byte body.
    put16(v, 22);
    put16(v, static_cast<uint32_t>(s.bits));
    put32(v, s.channels == 1 ? 4 : 3);
    // The float sub-format damage case overwrites the first byte of this table, at format body
    // offset 24.
    const uint8_t pcm[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    v.insert(v.end(), pcm, pcm + 16);
  }
  if (s.infoChunkFirst) {
    putText(v, "LIST");
    // A declared size of 9 is odd, so a reader must skip one pad byte after the body to reach the
    // data chunk.
    put32(v, 9);
    putText(v, "INFOabcde");
    v.push_back(0); // pad byte
  }
  putText(v, "data");
  put32(v, static_cast<uint32_t>(s.frames * block));
  for (size_t f = 0; f < s.frames; ++f)
    for (int c = 0; c < s.channels; ++c) {
      const int16_t x = fixtureSample(f, c);
      // For 24-bit samples the low byte goes first, and the two bytes of x become the top 16 bits.
      // A reader that keeps the top 16 bits gets x back, give or take rounding.
      if (s.bits == 24) v.push_back(static_cast<uint8_t>(f * 7)); // low byte below 16-bit precision
      put16(v, static_cast<uint16_t>(x));
    }
  // An odd total, such as 5 mono 24-bit frames making 15 data bytes, gets one pad byte so the data
  // chunk ends on an even offset.
  if (v.size() & 1) v.push_back(0);
  // The RIFF size counts everything after its own 8-byte tag and size field.
  const uint32_t riff = static_cast<uint32_t>(v.size() - 8);
  std::memcpy(v.data() + 4, &riff, 4);
  return v;
}

using testing::chunkBody;

// As these tests use it, chunkBody(v, tag) is the offset of a chunk's body: its size field lies 4
// bytes before that and its tag 8 before.
void poke16(std::vector<uint8_t>& v, size_t at, uint16_t x) { std::memcpy(v.data() + at, &x, 2); }
void poke32(std::vector<uint8_t>& v, size_t at, uint32_t x) { std::memcpy(v.data() + at, &x, 4); }

TEST(WaveImages, BothFormatsParseToTheirChannelsRatesFramesAndSamples) {
  // Covers both format chunks, mono and stereo, both rates, odd frame counts, and the odd-sized
  // LIST chunk before the data in each format.
  const FixtureShape cases[] = {
      {false, 1, 44100, 16, 300},        {false, 2, 44100, 16, 257},      {false, 2, 32000, 16, 1000},
      {true, 1, 44100, 24, 1688},        {true, 2, 32000, 24, 99},        {true, 1, 44100, 24, 5, true},
      {false, 1, 32000, 16, 77, true},
  };
  for (const FixtureShape& s : cases) {
    SCOPED_TRACE(::testing::Message() << (s.extensible ? "extensible " : "PCM ") << s.channels << " ch " << s.rate
                                      << " Hz " << s.bits << " bit, " << s.frames << " frames");
    const auto image = makeWave(s);
    const auto pcm = parseWave(image.data(), image.size());
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->channels, s.channels);
    EXPECT_EQ(pcm->sampleRate, s.rate);
    EXPECT_EQ(pcm->frames(), s.frames);
    ASSERT_EQ(pcm->samples.size(), s.frames * static_cast<size_t>(s.channels));
    for (size_t f = 0; f < s.frames; ++f)
      for (int c = 0; c < s.channels; ++c) {
        // Samples come back interleaved frame by frame: frame f on channel c sits at f * channels
        // + c.
        const int got = pcm->samples[f * static_cast<size_t>(s.channels) + static_cast<size_t>(c)];
        // 24-bit samples keep their top 16 bits, give or take the rounding of the low byte.
        ASSERT_NEAR(got, fixtureSample(f, c), s.bits == 24 ? 1 : 0) << "frame " << f << " channel " << c;
      }
    // 16-bit samples can be played where they lie; 24-bit ones must be converted first.
    const auto inPlace = waveSamplesInPlace(image.data(), image.size());
    // waveSamplesInPlace must refuse every 24-bit image, and the in-place checks are then skipped
    // for it.
    ASSERT_EQ(inPlace.has_value(), s.bits == 16);
    if (!inPlace) continue;
    EXPECT_EQ(inPlace->channels, s.channels);
    EXPECT_EQ(inPlace->sampleRate, s.rate);
    ASSERT_EQ(inPlace->frames, s.frames);
    // The in-place view must agree with the parsed copy sample for sample.
    for (size_t i = 0; i < pcm->samples.size(); ++i) ASSERT_EQ(inPlace->at(i), pcm->samples[i]) << "sample " << i;
  }
}

TEST(WaveImages, TwentyFourBitExtremesStayInRange) {
  auto image = makeWave({true, 1, 44100, 24, 2});
  // The offset of the first sample; two mono 24-bit frames fill exactly the 6 bytes overwritten
  // here.
  const size_t data = chunkBody(image, "data");
  const uint8_t loudest[6] = {0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80}; // +8388607, -8388608
  std::memcpy(image.data() + data, loudest, 6);
  const auto pcm = parseWave(image.data(), image.size());
  ASSERT_TRUE(pcm.has_value());
  // Rounding 0x7FFFFF up from its top 16 bits would pass 32767, so the result must stop at the
  // int16 limit.
  EXPECT_EQ(pcm->samples[0], 32767);
  EXPECT_EQ(pcm->samples[1], -32768);
}

TEST(WaveImages, DamagedImagesGiveNothing) {
  struct Damage {
    const char* what;
    FixtureShape base;
    // Changes a freshly built valid image in one way that both parsers must refuse.
    std::function<void(std::vector<uint8_t>&)> harm;
  };
  // 100 stereo 16-bit frames: block 4, byte rate 176400, data size 400.
  const FixtureShape pcm{false, 2, 44100, 16, 100};
  const FixtureShape ext{true, 1, 44100, 24, 100};
  // A data size of 398 stays under the 400 bytes present but is not a whole number of 4-byte
  // frames. A RIFF size equal to v.size() claims 8 bytes more than follow it, and 2 cannot hold
  // the 4-byte WAVE tag.
  const Damage cases[] = {
      {"cut in the samples", pcm, [](auto& v) { v.erase(v.end() - 10, v.end()); }},
      {"cut in the header", pcm, [](auto& v) { v.resize(30); }},
      {"only the RIFF tag", pcm, [](auto& v) { v.resize(4); }},
      {"empty", pcm, [](auto& v) { v.clear(); }},
      {"RIFF size beyond the image", pcm, [](auto& v) { poke32(v, 4, static_cast<uint32_t>(v.size())); }},
      {"RIFF size too small for its tag", pcm, [](auto& v) { poke32(v, 4, 2); }},
      {"data size beyond the file", pcm, [](auto& v) { poke32(v, chunkBody(v, "data") - 4, 0x7FFFFFF0u); }},
      {"data size of a part frame", pcm, [](auto& v) { poke32(v, chunkBody(v, "data") - 4, 398); }},
      {"no samples", pcm, [](auto& v) { poke32(v, chunkBody(v, "data") - 4, 0); }},
      {"format chunk too short", pcm, [](auto& v) { poke32(v, chunkBody(v, "fmt ") - 4, 12); }},
      {"format chunk runs past the file", pcm, [](auto& v) { poke32(v, chunkBody(v, "fmt ") - 4, 0xFFFFFFF0u); }},
      {"floating-point format tag", pcm, [](auto& v) { poke16(v, chunkBody(v, "fmt "), 3); }},
      {"compressed format tag", pcm, [](auto& v) { poke16(v, chunkBody(v, "fmt "), 2); }},
      {"zero channels", pcm, [](auto& v) { poke16(v, chunkBody(v, "fmt ") + 2, 0); }},
      {"three channels", pcm, [](auto& v) { poke16(v, chunkBody(v, "fmt ") + 2, 3); }},
      {"zero sample rate", pcm, [](auto& v) { poke32(v, chunkBody(v, "fmt ") + 4, 0); }},
      {"block size that disagrees", pcm, [](auto& v) { poke16(v, chunkBody(v, "fmt ") + 12, 3); }},
      {"byte rate that disagrees", pcm, [](auto& v) { poke32(v, chunkBody(v, "fmt ") + 8, 1234); }},
      {"8-bit samples", pcm,
       [](auto& v) {
         // The depth becomes 8 with block 2 and byte rate 44100 * 2 = 88200 to match, so the
         // header stays consistent and only the depth is left to refuse.
         const size_t f = chunkBody(v, "fmt ");
         poke16(v, f + 14, 8);
         poke16(v, f + 12, 2);
         poke32(v, f + 8, 88200);
       }},
      {"not a RIFF file", pcm, [](auto& v) { std::memcpy(v.data(), "RIFX", 4); }},
      {"not a WAVE form", pcm, [](auto& v) { std::memcpy(v.data() + 8, "AVI ", 4); }},
      {"no format chunk", pcm, [](auto& v) { std::memcpy(v.data() + chunkBody(v, "fmt ") - 8, "junk", 4); }},
      {"no data chunk", pcm, [](auto& v) { std::memcpy(v.data() + chunkBody(v, "data") - 8, "junk", 4); }},
      {"extensible with a float sub-format", ext, [](auto& v) { v[chunkBody(v, "fmt ") + 24] = 3; }},
      {"extensible with a short extension", ext, [](auto& v) { poke16(v, chunkBody(v, "fmt ") + 16, 10); }},
      {"extensible cut to the plain header size", ext, [](auto& v) { poke32(v, chunkBody(v, "fmt ") - 4, 16); }},
      {"extensible with more valid bits than stored", ext, [](auto& v) { poke16(v, chunkBody(v, "fmt ") + 18, 32); }},
      {"garbage", pcm,
       [](auto& v) {
         // A fixed seed makes the garbage, and any failure it causes, the same on every run.
         std::mt19937 r(5);
         for (auto& b : v) b = static_cast<uint8_t>(r());
       }},
  };
  for (const Damage& d : cases) {
    auto image = makeWave(d.base);
    // The untouched image must parse first, so each refusal below comes from its harm alone.
    ASSERT_TRUE(parseWave(image.data(), image.size()).has_value()) << d.what;
    d.harm(image);
    EXPECT_FALSE(parseWave(image.data(), image.size()).has_value()) << d.what;
    // For the 24-bit base this refusal would hold even without harm, since in-place playback is
    // 16-bit only.
    EXPECT_FALSE(waveSamplesInPlace(image.data(), image.size()).has_value()) << d.what;
  }
  // Null data must give nothing, even with a non-zero size.
  EXPECT_FALSE(parseWave(nullptr, 0).has_value());
  EXPECT_FALSE(parseWave(nullptr, 1000).has_value());
  EXPECT_FALSE(waveSamplesInPlace(nullptr, 1000).has_value());
}

TEST(WaveImages, EveryCutAndRandomHarmIsSurvived) {
  // Extensible stereo 24-bit with the LIST chunk gives the most header structure to cut into and
  // harm.
  const auto whole = makeWave({true, 2, 32000, 24, 40, true});
  // Every shorter image is cut off inside a chunk the RIFF header promises.
  for (size_t n = 0; n < whole.size(); ++n) {
    // n runs from 0 to one byte short of the whole image, so every truncation is tried.
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(parseWave(cut.data(), cut.size()).has_value()) << n << " bytes";
  }
  std::mt19937 r(11);
  for (int trial = 0; trial < 3000; ++trial) {
    auto image = whole;
    // Only the first 80 bytes are harmed. These hold the RIFF, format and LIST headers and the
    // start of the data tag, so only headers change, never samples.
    for (int k = 0; k < 3; ++k) image[r() % 80] = static_cast<uint8_t>(r());
    const auto pcm = parseWave(image.data(), image.size());
    // A harmed header may still parse; if it does, the result must be self-consistent.
    if (pcm) {
      EXPECT_TRUE(pcm->channels == 1 || pcm->channels == 2);
      EXPECT_EQ(pcm->samples.size(), pcm->frames() * static_cast<size_t>(pcm->channels));
      // Each sample takes at least two bytes of the image, so more samples than half its size
      // would have been invented.
      EXPECT_LE(pcm->samples.size() * 2, image.size());
    }
  }
}

TEST(OggStreams, DamagedStreamsGiveNothing) {
  // The music is read from the build folder; an empty result means it is missing, and the test
  // stops.
  const auto whole = testing::synthesisedMusic();
  ASSERT_FALSE(whole.empty());
  struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> harm;
  };
  // Each case harms a fresh copy of the whole stream. Truncation, one flipped byte, a broken
  // capture pattern, extra bytes after the end, random bytes, a WAVE image and nothing at all must
  // each decode to no value.
  const Damage cases[] = {
      {"cut in half", [](auto& v) { v.resize(v.size() / 2); }},
      {"last bytes missing", [](auto& v) { v.erase(v.end() - 3, v.end()); }},
      {"only the headers' start", [](auto& v) { v.resize(200); }},
      {"one byte changed in the middle", [](auto& v) { v[v.size() / 2] ^= 0x5A; }},
      {"capture pattern broken", [](auto& v) { v[0] = 'X'; }},
      {"trailing garbage", [](auto& v) { v.insert(v.end(), 500, 0x33); }},
      {"garbage",
       [](auto& v) {
         std::mt19937 r(3);
         for (auto& b : v) b = static_cast<uint8_t>(r());
       }},
      {"a RIFF/WAVE image instead", [](auto& v) { v = makeWave({false, 2, 44100, 16, 1000}); }},
      {"empty", [](auto& v) { v.clear(); }},
  };
  for (const Damage& d : cases) {
    auto stream = whole;
    d.harm(stream);
    EXPECT_FALSE(decodeOggVorbis(stream.data(), stream.size()).has_value()) << d.what;
  }
  EXPECT_FALSE(decodeOggVorbis(nullptr, 0).has_value());
}

// --- the mixer ---

PcmSound ramp(int channels, int rate, size_t frames, int start = 0, int stepPerFrame = 1) {
  // The value at frame f is start + stepPerFrame * f, and any channel after the first adds 5000.
  // For example, start -3000 gives -3000 on the left and 2000 on the right at frame 0.
  PcmSound p;
  p.channels = channels;
  p.sampleRate = rate;
  for (size_t f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      p.samples.push_back(static_cast<int16_t>(start + stepPerFrame * static_cast<int>(f) + (c ? 5000 : 0)));
  return p;
}

PcmSound constant(int rate, size_t frames, int16_t value) {
  // Mono, with every sample the same, so gains and sums read straight off the output.
  PcmSound p;
  p.channels = 1;
  p.sampleRate = rate;
  p.samples.assign(frames, value);
  return p;
}

std::vector<int16_t> mixFrames(Mixer& m, size_t frames) {
  // The buffer holds two samples per frame, left then right, and is prefilled with 12345 so that
  // any sample mix leaves unwritten stands out in the checks.
  std::vector<int16_t> out(frames * 2, 12345); // overwritten by mix
  m.mix(out.data(), frames);
  return out;
}

TEST(Mixer, PlaysMonoOnBothSidesAndStereoSideBySide) {
  Mixer m;
  // Both sounds are at MixRate, so one input frame maps to one output frame and the ramp reads
  // back step by step.
  m.setSound(1, ramp(1, MixRate, 100, 10));
  m.setSound(2, ramp(2, MixRate, 100, -3000));
  m.play(1);
  auto out = mixFrames(m, 50);
  for (size_t i = 0; i < 50; ++i) {
    // A mono sound goes equally to left and right.
    EXPECT_EQ(out[2 * i], 10 + static_cast<int>(i));
    EXPECT_EQ(out[2 * i + 1], 10 + static_cast<int>(i));
  }
  // Halting sound 1 first keeps the stereo check free of it.
  m.halt(1);
  m.play(2);
  out = mixFrames(m, 50);
  for (size_t i = 0; i < 50; ++i) {
    EXPECT_EQ(out[2 * i], -3000 + static_cast<int>(i));
    EXPECT_EQ(out[2 * i + 1], 2000 + static_cast<int>(i));
  }
}

TEST(Mixer, PlayingAgainRestartsFromTheBeginning) {
  Mixer m;
  m.setSound(5, ramp(1, MixRate, 1000, 100));
  m.play(5);
  mixFrames(m, 300);
  // At MixRate the position moves one frame per mixed frame, so 300 mixed frames leave it at 300.
  EXPECT_NEAR(m.position(5), 300, 1e-9);
  m.play(5);
  // The output that follows is 100 + i alone, so replaying rewinds the voice rather than adding a
  // second one still at 300.
  EXPECT_EQ(m.position(5), 0.0);
  const auto out = mixFrames(m, 10);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(out[2 * i], 100 + static_cast<int>(i));
}

TEST(Mixer, HaltStopsAndRewinds) {
  Mixer m;
  m.setSound(10, ramp(1, MixRate, 1000, 100));
  m.play(10);
  mixFrames(m, 200);
  m.halt(10);
  EXPECT_FALSE(m.isPlaying(10));
  EXPECT_EQ(m.position(10), 0.0);
  // After halt every output sample is zero, in both channels.
  for (int16_t s : mixFrames(m, 100)) EXPECT_EQ(s, 0);
  m.play(10);
  // Playing again starts from the first sample, 100.
  EXPECT_EQ(mixFrames(m, 1)[0], 100);
}

TEST(Mixer, VolumeIsAGainOfOneHundredth) {
  // Volumes outside 0..100 clamp: 150 plays at full gain and -5 in silence.
  const struct {
    int volume;
    double gain;
  } cases[] = {{100, 1.0}, {65, 0.65}, {60, 0.6}, {40, 0.4}, {35, 0.35}, {4, 0.04}, {3, 0.03}, {0, 0.0}, {150, 1.0}, {-5, 0.0}};
  for (const auto& c : cases) {
    Mixer m;
    m.setSound(3, constant(MixRate, 100, 20000));
    m.setVolume(3, c.volume);
    m.play(3);
    const auto out = mixFrames(m, 10);
    // E.g. volume 65 gives 20000 * 0.65 = 13000, allowing one step of rounding.
    EXPECT_NEAR(out[0], 20000 * c.gain, 1.0) << "volume " << c.volume;
    EXPECT_NEAR(out[1], 20000 * c.gain, 1.0) << "volume " << c.volume;
    // 20 log10(v/100) dB, read back from the output.
    if (c.volume > 0 && c.volume <= 100) {
      // E.g. volume 40 gives 8000, and 20 log10(8000 / 20000) = 20 log10(0.4), about -7.96 dB.
      EXPECT_NEAR(20 * std::log10(out[0] / 20000.0), 20 * std::log10(c.volume / 100.0), 0.05);
    }
  }
}

TEST(Mixer, TheVolumeStaysUntilSetAgainAndOutlivesReplays) {
  Mixer m;
  m.setSound(4, constant(MixRate, 100, 10000));
  m.setVolume(4, 40);
  m.play(4);
  mixFrames(m, 5);
  // Replaying rewinds but keeps volume 40: 10000 * 0.4 = 4000.
  m.play(4);
  EXPECT_NEAR(mixFrames(m, 1)[0], 4000, 1);
}

TEST(Mixer, SoundsPlayingTogetherAdd) {
  Mixer m;
  m.setSound(1, constant(MixRate, 100, 1000));
  m.setSound(2, constant(MixRate, 40, 2000));
  m.setVolume(2, 50);
  m.play(1);
  m.play(2);
  const auto out = mixFrames(m, 100);
  // While both sound, 1000 + 2000 * 0.5 = 2000.
  EXPECT_EQ(out[0], 2000);
  // Frame 39 is the last of the 40-frame sound.
  EXPECT_EQ(out[2 * 39], 2000);
  EXPECT_EQ(out[2 * 40], 1000); // the short one has ended
  // A sound that reaches its end stops playing without a halt.
  EXPECT_FALSE(m.isPlaying(2));
  EXPECT_TRUE(m.isPlaying(1));
}

TEST(Mixer, LoudSumsSaturateInsteadOfWrapping) {
  Mixer m;
  m.setSound(1, constant(MixRate, 10, 30000));
  m.setSound(2, constant(MixRate, 10, 30000));
  m.setSound(3, constant(MixRate, 10, -30000));
  m.setSound(4, constant(MixRate, 10, -30000));
  m.play(1);
  m.play(2);
  // 30000 + 30000 = 60000 must clamp to 32767; wrapping would give 60000 - 65536 = -5536.
  EXPECT_EQ(mixFrames(m, 1)[0], 32767);
  m.halt(1);
  m.halt(2);
  m.play(3);
  m.play(4);
  // -60000 must clamp to -32768.
  EXPECT_EQ(mixFrames(m, 1)[0], -32768);
}

TEST(Mixer, ASoundAtThirtyTwoKilohertzIsResampledToItsOwnLength) {
  // The fanfare's length: 272200 frames at 32000 Hz, 8.51 seconds.
  Mixer m;
  // A step of 0 gives a constant -20000, so every sample sounds until the end, and counting
  // non-zero samples measures the length.
  m.setSound(1, ramp(1, 32000, 272200, -20000, 0));
  m.play(1);
  size_t sounding = 0, mixed = 0;
  // Mixes in blocks of 4410 frames; the assertion ends the loop after 10 seconds of output if the
  // sound never stops.
  while (m.isPlaying(1)) {
    for (int16_t s : mixFrames(m, 4410)) sounding += s != 0;
    mixed += 4410;
    ASSERT_LT(mixed, 10u * MixRate);
  }
  // Both channels are counted, hence the halving; 272200 / 32000 = 8.50625 s.
  EXPECT_NEAR(static_cast<double>(sounding) / 2 / MixRate, 8.51, 0.005);

  // The waveform is stretched, not cut: a ramp comes out at 32000/44100 of its slope.
  Mixer r;
  // 3200 frames rising by 10 per frame, from 0 to 31990.
  r.setSound(1, ramp(1, 32000, 3200, 0, 10));
  r.play(1);
  const auto out = mixFrames(r, 4500);
  // Output frame k reads input position k * 32000 / 44100, so k = 441 reads frame 320, whose value
  // is 3200.
  for (size_t k = 0; k < 4400; k += 97) EXPECT_NEAR(out[2 * k], 10.0 * k * 32000 / 44100, 1.0) << "frame " << k;
  size_t nonzero = 0;
  // The count starts at 1 because the ramp's first value is 0.
  for (size_t k = 1; k < 4500; ++k) nonzero += out[2 * k] != 0;
  // 3200 input frames last 3200 * 44100 / 32000 = 4410 output frames; mixing 4500 leaves room to
  // see the end.
  EXPECT_NEAR(static_cast<double>(nonzero), 3200.0 * 44100 / 32000, 2.0);
}

TEST(Mixer, MixingInOneCallOrInSmallPiecesGivesTheSameSignal) {
  // One sound is resampled from 32000 Hz and the other plays at gain 0.65, so state lost between
  // calls would show in either.
  auto setUp = [](Mixer& m) {
    m.setSound(1, ramp(2, 32000, 2500, -7000, 3));
    m.setSound(2, ramp(1, 44100, 1800, 500, -2));
    m.setVolume(2, 65);
    m.play(1);
    m.play(2);
  };
  Mixer whole, pieces;
  setUp(whole);
  setUp(pieces);
  const auto a = mixFrames(whole, 4000);
  std::vector<int16_t> b;
  for (size_t done = 0; done < 4000; done += 7) {
    // 4000 = 571 * 7 + 3, so the last piece is 3 frames.
    const auto part = mixFrames(pieces, std::min<size_t>(7, 4000 - done));
    b.insert(b.end(), part.begin(), part.end());
  }
  // Equal output means the fractional read position and the gains carry across mix calls
  // unchanged.
  EXPECT_EQ(a, b);
}

TEST(Mixer, AnAbsentSoundPlaysNothing) {
  Mixer m;
  // An empty PcmSound counts as no sound: hasSound is false and play does nothing.
  m.setSound(6, PcmSound{});
  m.setVolume(6, 50);
  m.play(6);
  // Slot 9 never receives a setSound call at all.
  m.play(9); // never loaded
  EXPECT_FALSE(m.hasSound(6));
  EXPECT_FALSE(m.isPlaying(6));
  EXPECT_FALSE(m.isPlaying(9));
  // Neither play call adds anything to the output.
  for (int16_t s : mixFrames(m, 64)) EXPECT_EQ(s, 0);
}

// --- through the runtime ---

TEST(RuntimeSounds, ADamagedImageLeavesItsSoundAbsent) {
  testing::HeadlessRuntime g;
  auto wave = makeWave({false, 2, 44100, 16, 500});
  g.rt.loadSoundFromMemory(3, wave.data(), wave.size());
  ASSERT_TRUE(g.rt.mixer().hasSound(3));
  // The cut image must fail to parse, and loading it must drop the good sound already in slot 3.
  wave.resize(wave.size() / 2);
  g.rt.loadSoundFromMemory(3, wave.data(), wave.size()); // replaces the good one
  const std::vector<uint8_t> junk(4000, 0x41);
  // 4000 'A' bytes are neither a WAVE image nor an Ogg stream.
  g.rt.loadSoundFromMemorySized(10, junk.data(), junk.size());
  // Volume, play and halt on an absent slot must not bring a sound into being.
  for (int id : {3, 10}) {
    g.rt.setSoundVolume(id, 60);
    g.rt.playSound(id);
    EXPECT_FALSE(g.rt.mixer().hasSound(id));
    EXPECT_FALSE(g.rt.mixer().isPlaying(id));
    g.rt.haltSound(id);
  }
}

// The music with its last page claiming another length: vorbisfile takes a stream's length from the
// last page's granule position. The page's checksum is made anew, so the stream reads as intact.
std::vector<uint8_t> musicClaimingFrames(uint64_t frames) {
  auto stream = testing::synthesisedMusic();
  // The real length in frames, as read from the untouched stream.
  const uint64_t length = openOggVorbis(stream.data(), stream.size())->shape().frames;
  size_t last = 0;
  // Walks the Ogg pages. Each has a 27-byte header whose byte 26 counts the lacing values after
  // it, and those values add up to the body's size. When the loop ends, last holds the start of
  // the final page.
  for (size_t pos = 0; pos + 27 <= stream.size();) {
    last = pos;
    const size_t segments = stream[pos + 26];
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += stream[pos + 27 + i];
    pos += 27 + segments + body;
  }
  uint8_t* header = stream.data() + last;
  uint64_t granule = 0;
  // The granule position is 8 bytes, little-endian, starting at header byte 6.
  for (int i = 7; i >= 0; --i) granule = granule << 8 | header[6 + i];
  // Shifting it by the difference makes the last page report the requested length; e.g. a real
  // length of 1000 and frames of 5000 add 4000.
  granule += frames - length;
  for (int i = 0; i < 8; ++i) header[6 + i] = static_cast<uint8_t>(granule >> (8 * i));
  const long headerLength = 27 + header[26];
  // The page is described in place: a header of 27 bytes plus lacing values, then a body running
  // to the end of the stream.
  ogg_page page{header, headerLength, header + headerLength, static_cast<long>(stream.size() - last) - headerLength};
  // libogg recomputes the CRC over header and body and writes it into the header, so the change
  // lands in stream itself.
  ogg_page_checksum_set(&page);
  return stream;
}

TEST(RuntimeSounds, AStreamTooLongToCountInThirtyTwoBitsIsRefusedWithAClearError) {
  // MaxFrames must load, while one more frame, or a length far beyond 32 bits, must be refused.
  const struct {
    uint64_t frames;
    bool loaded;
  } cases[] = {{StreamedSound::MaxFrames, true}, {StreamedSound::MaxFrames + 1u, false}, {uint64_t{1} << 40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frames << " frames");
    const auto stream = musicClaimingFrames(c.frames);
    const auto source = openOggVorbis(stream.data(), stream.size());
    ASSERT_TRUE(source);
    // The rewritten stream must open and report exactly the claimed length.
    ASSERT_EQ(source->shape().frames, c.frames);
    testing::HeadlessRuntime h;
    // Captures standard error during the load so its message can be checked.
    testing::StandardErrorCapture standardError;
    h.rt.loadSoundFromMemorySized(testing::MusicSlot, stream.data(), stream.size());
    const auto said = standardError.lines();
    EXPECT_EQ(h.rt.mixer().hasSound(testing::MusicSlot), c.loaded);
    if (c.loaded) {
      EXPECT_EQ(h.rt.mixer().shape(testing::MusicSlot).frames, c.frames);
      // A successful load prints nothing.
      EXPECT_TRUE(said.empty());
      continue;
    }
    // A refusal prints exactly one line naming the slot, the claimed length and the limit.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("sound " + std::to_string(testing::MusicSlot) + " is not loaded"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(std::to_string(c.frames) + " frames long"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("at most " + std::to_string(StreamedSound::MaxFrames)), std::string::npos) << said[0];
  }
}

} // namespace
} // namespace zel
