// The music streamed as it plays, against the same music decoded whole by libvorbisfile here.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "held_back_source.h"
#include "headless_runtime.h"
#include "platform/audio.h"
#include "synthesised_music.h"

namespace zel {
namespace {

using testing::GateOpener;
using testing::HeldBackSource;
using testing::MusicSlot;
using testing::Unlimited;

// The whole track decoded in place, once: interleaved stereo at 44100 Hz.
const PcmSound& wholeDecode() {
  static const PcmSound whole = [] {
    OggVorbis_File file;
    PcmSound pcm;
    if (ov_fopen(testing::synthesisedMusicPath().c_str(), &file) != 0) return pcm;
    pcm.channels = ov_info(&file, -1)->channels;
    pcm.sampleRate = static_cast<int>(ov_info(&file, -1)->rate);
    pcm.samples.reserve(static_cast<size_t>(ov_pcm_total(&file, -1)) * static_cast<size_t>(pcm.channels));
    std::vector<char> buffer(16384);
    int section = 0;
    for (long got; (got = ov_read(&file, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &section)) > 0;) {
      const auto* samples = reinterpret_cast<const int16_t*>(buffer.data());
      pcm.samples.insert(pcm.samples.end(), samples, samples + got / 2);
    }
    ov_clear(&file);
    return pcm;
  }();
  return whole;
}

// A decoder of the music, reading the track where it lies, as the game's decoders do.
std::unique_ptr<PcmSource> musicSource() {
  static const std::vector<uint8_t> music = testing::synthesisedMusic();
  return openOggVorbis(music.data(), music.size());
}

// What a mixer should put out, taken piece by piece as it is mixed: the expected samples, then
// silence. Remembers the first sample that differs.
class ExpectedSignal {
public:
  explicit ExpectedSignal(const std::vector<int16_t>& samples) : samples_(samples) {}
  void take(const int16_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i, ++at_) {
      const int16_t expected = at_ < samples_.size() ? samples_[at_] : 0;
      if (out[i] != expected && firstDifference_ == NoDifference) firstDifference_ = at_;
    }
  }
  // Every expected sample has come, and nothing differed.
  ::testing::AssertionResult whole() const {
    if (firstDifference_ != NoDifference)
      return ::testing::AssertionFailure() << "differs first at sample " << firstDifference_;
    if (at_ < samples_.size())
      return ::testing::AssertionFailure() << "ended at sample " << at_ << " of " << samples_.size();
    return ::testing::AssertionSuccess();
  }

private:
  static constexpr size_t NoDifference = Unlimited;
  const std::vector<int16_t>& samples_;
  size_t at_ = 0;
  size_t firstDifference_ = NoDifference;
};

// Mixes the music in pieces until it has ended (and for the rest of that piece), handing each piece on.
template <class Take> void mixToTheEnd(Mixer& m, size_t piece, Take take) {
  std::vector<int16_t> out(piece * 2);
  for (size_t mixed = 0; m.isPlaying(MusicSlot); mixed += piece) {
    ASSERT_LT(mixed, 2 * wholeDecode().frames()) << "the music never ended";
    m.mix(out.data(), piece);
    take(out.data(), out.size());
  }
}

// A mixer holding the whole decode as its music, made once: every script starts by playing it.
Mixer& wholeDecodeMixer() {
  static Mixer mixer = [] {
    Mixer m;
    m.setSound(MusicSlot, wholeDecode());
    return m;
  }();
  return mixer;
}

// A streamed and a wholly decoded copy of the music, told the same and mixed in the same pieces.
struct Twins {
  Mixer streamed;
  Mixer& whole = wholeDecodeMixer();
  size_t firstDifference = Unlimited;
  size_t compared = 0;
  static constexpr size_t Piece = 4096;
  std::vector<int16_t> a = std::vector<int16_t>(Piece * 2), b = std::vector<int16_t>(Piece * 2);

  explicit Twins(std::unique_ptr<PcmSource> source) {
    streamed.setStream(MusicSlot, std::make_unique<StreamedSound>(std::move(source)));
  }
  template <class Do> void both(Do what) {
    what(streamed);
    what(whole);
  }
  void mix(size_t frames) {
    for (size_t n; frames > 0; frames -= n) {
      n = std::min(frames, Piece);
      streamed.mix(a.data(), n);
      whole.mix(b.data(), n);
      const auto diff = std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n * 2), b.begin());
      if (diff.first != a.begin() + static_cast<std::ptrdiff_t>(n * 2) && firstDifference == Unlimited)
        firstDifference = compared + static_cast<size_t>(diff.first - a.begin());
      compared += n * 2;
    }
  }
  void mixToTheEnd() {
    while (streamed.isPlaying(MusicSlot) || whole.isPlaying(MusicSlot)) {
      ASSERT_LT(compared, 8 * wholeDecode().samples.size()) << "the music never ended";
      mix(Piece);
    }
  }
};

TEST(MusicStream, PlaysTheWholeDecodeFromItsFirstSampleToItsLast) {
  const PcmSound& whole = wholeDecode();
  ASSERT_EQ(whole.channels, 2);
  ASSERT_GT(whole.frames(), 40u * MixRate);
  Mixer m;
  m.setStream(MusicSlot, std::make_unique<StreamedSound>(musicSource()));
  const PcmShape shape = m.shape(MusicSlot);
  EXPECT_EQ(shape.channels, whole.channels);
  EXPECT_EQ(shape.sampleRate, whole.sampleRate);
  EXPECT_EQ(shape.frames, whole.frames());
  m.play(MusicSlot);
  // At full volume a 44100 Hz stereo sound comes out as it is.
  ExpectedSignal expected(whole.samples);
  mixToTheEnd(m, 1013, [&](const int16_t* out, size_t n) { expected.take(out, n); });
  EXPECT_TRUE(expected.whole());
}

TEST(MusicStream, EveryStartFromTheBeginningMixesAsTheWholeDecodeDoes) {
  enum Restart { Play, HaltThenPlay };
  const struct {
    const char* what;
    size_t framesBefore;
    Restart restart;
  } cases[] = {
      {"within the kept head", 1000, Play},
      {"past the head", static_cast<size_t>(StreamedSound::HeadSeconds * MixRate) + 5000, Play},
      {"halted after the ring has wrapped round", MixRate * 30, HaltThenPlay},
      {"after the end", wholeDecode().frames() + 5000, Play},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Twins twins(musicSource());
    twins.both([](Mixer& m) {
      m.setVolume(MusicSlot, 60); // the game's music volume
      m.play(MusicSlot);
    });
    twins.mix(c.framesBefore);
    if (c.restart == HaltThenPlay) twins.both([](Mixer& m) { m.halt(MusicSlot); });
    twins.both([](Mixer& m) { m.play(MusicSlot); });
    twins.mixToTheEnd();
    EXPECT_GT(twins.compared, wholeDecode().samples.size());
    EXPECT_EQ(twins.firstDifference, Unlimited);
  }
}

TEST(MusicStream, ASlowDecoderDropsNoSampleWhereMixingWaitsForIt) {
  // Mixing for tests and tools waits for the decoder, so the output never depends on its speed.
  auto source = std::make_unique<HeldBackSource>(musicSource());
  source->slowedBy(std::chrono::microseconds(150));
  Mixer m;
  m.setStream(MusicSlot, std::make_unique<StreamedSound>(std::move(source)));
  m.play(MusicSlot);
  ExpectedSignal expected(wholeDecode().samples);
  mixToTheEnd(m, 300, [&](const int16_t* out, size_t n) { expected.take(out, n); });
  EXPECT_TRUE(expected.whole());
}

TEST(MusicStream, AStalledDecoderHoldsUpNoFrameAndTheMusicResumesWhereItStood) {
  testing::HeadlessRuntime g;
  auto held = std::make_unique<HeldBackSource>(musicSource());
  HeldBackSource& source = *held;
  source.letThrough(0);
  GateOpener opener{source};
  auto streamed = std::make_unique<StreamedSound>(std::move(held));
  StreamedSound& stream = *streamed;
  Mixer& mixer = g.rt.mixer();
  mixer.setStream(MusicSlot, std::move(streamed));
  mixer.setRealTime(true);
  g.rt.setSoundVolume(MusicSlot, 60); // the game's music volume
  g.rt.playSound(MusicSlot);
  ASSERT_TRUE(mixer.isPlaying(MusicSlot));

  // What comes out while the music sounds is what the whole decode gives at the game's volume; where
  // it is held up, the rest of that frame's sound is silent.
  Mixer& whole = wholeDecodeMixer();
  whole.setVolume(MusicSlot, 60);
  whole.play(MusicSlot);
  const size_t total = wholeDecode().frames();
  const size_t perFrame = MixRate / 60;
  std::vector<int16_t> out(2 * perFrame), expected(out.size());
  size_t compared = 0, firstDifference = Unlimited, soundAfterAHold = 0;
  const auto mixOneFrame = [&] {
    const double before = mixer.position(MusicSlot);
    mixer.mix(out.data(), perFrame);
    const double after = mixer.isPlaying(MusicSlot) ? mixer.position(MusicSlot) : static_cast<double>(total);
    const size_t played = static_cast<size_t>(after - before);
    whole.mix(expected.data(), played);
    const auto end = out.begin() + static_cast<std::ptrdiff_t>(played * 2);
    const auto diff = std::mismatch(out.begin(), end, expected.begin());
    if (diff.first != end && firstDifference == Unlimited)
      firstDifference = compared + static_cast<size_t>(diff.first - out.begin());
    compared += played * 2;
    if (mixer.isPlaying(MusicSlot))
      soundAfterAHold += static_cast<size_t>(std::count_if(end, out.end(), [](int16_t s) { return s != 0; }));
    return played;
  };

  // Frames while nothing at all is decoded: each is presented, and the music waits at its start.
  for (uint64_t frame = 1; frame <= 30; ++frame) {
    g.rt.clearFrame(0);
    g.rt.presentFrame();
    ASSERT_EQ(g.host.framesPresented(), frame);
    EXPECT_EQ(mixOneFrame(), 0u);
  }
  // Then the decoder gets half the kept head at a time, each once the music has caught up with all it
  // was given: the music is held up where the decoder stands, and goes on from there.
  const size_t head = static_cast<size_t>(StreamedSound::HeadSeconds * MixRate);
  std::vector<size_t> holds;
  for (size_t given = 0; mixer.isPlaying(MusicSlot); given += head / 2) {
    ASSERT_LT(given, 2 * total) << "the music never ended";
    source.letThroughMore(head / 2);
    // Read to its end, the stream is decoded whole once its feeder has handed on the last frames.
    if (!source.waitUntilHeld()) stream.waitFor(total - 1);
    // Frame by frame until the music is held up again or ends.
    while (mixOneFrame() == perFrame && mixer.isPlaying(MusicSlot)) continue;
    if (mixer.isPlaying(MusicSlot)) holds.push_back(static_cast<size_t>(mixer.position(MusicSlot)));
  }
  EXPECT_TRUE(std::any_of(holds.begin(), holds.end(), [&](size_t at) { return at > 0 && at < head; }))
      << "never held up within the kept head";
  EXPECT_TRUE(std::any_of(holds.begin(), holds.end(), [&](size_t at) { return at > head; }))
      << "never held up in the ring";
  EXPECT_EQ(std::adjacent_find(holds.begin(), holds.end(), std::greater_equal<size_t>()), holds.end())
      << "held up twice at one place";
  EXPECT_EQ(soundAfterAHold, 0u);
  EXPECT_EQ(compared, wholeDecode().samples.size());
  EXPECT_EQ(firstDifference, Unlimited);
  EXPECT_FALSE(whole.isPlaying(MusicSlot) && whole.position(MusicSlot) < static_cast<double>(total));
}

TEST(MusicStream, AStreamThatEndsShortEndsTheMusicThereAtEveryStart) {
  // Within the kept head, at its end, just past it, and in the ring.
  const size_t head = static_cast<size_t>(StreamedSound::HeadSeconds * MixRate);
  const size_t cuts[] = {1000, head, head + 1, MixRate * 9};
  for (size_t cut : cuts) {
    SCOPED_TRACE("cut at frame " + std::to_string(cut));
    auto source = std::make_unique<HeldBackSource>(musicSource());
    source->endingAt(cut);
    Mixer m;
    m.setStream(MusicSlot, std::make_unique<StreamedSound>(std::move(source)));
    const std::vector<int16_t> cutShort(wholeDecode().samples.begin(),
                                        wholeDecode().samples.begin() + static_cast<std::ptrdiff_t>(cut * 2));
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      m.play(MusicSlot);
      ExpectedSignal expected(cutShort);
      mixToTheEnd(m, 512, [&](const int16_t* out, size_t n) { expected.take(out, n); });
      EXPECT_TRUE(expected.whole());
    }
  }
}

} // namespace
} // namespace zel
