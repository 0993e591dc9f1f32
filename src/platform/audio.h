#pragma once
// The sound table and its mixer: one voice per sound, mixed to stereo 44100 Hz for the audio device.
// Effects play from their 16-bit samples (converted when loaded only where they are stored
// otherwise); the music is streamed as it plays.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/pcm_source.h"
#include "platform/sound_stream.h"

namespace zel {

constexpr int MixRate = 44100;

struct PcmSound {
  int channels = 0;   // 1 or 2
  int sampleRate = 0; // frames per second
  std::vector<int16_t> samples; // interleaved
  size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// 16-bit interleaved samples as the mixer reads them, wherever they are held: in a PcmSound the
// mixer keeps, or where they lie in a sound image that outlives the sound.
struct PcmView {
  int channels = 0;
  int sampleRate = 0;
  size_t frames = 0;
  const unsigned char* samples = nullptr; // in the machine's byte order
  int16_t at(size_t index) const {
    int16_t s;
    std::memcpy(&s, samples + 2 * index, sizeof s);
    return s;
  }
};

// RIFF/WAVE images: PCM 16-bit, and the extensible format with 24-bit PCM samples. Nothing when damaged.
std::optional<PcmSound> parseWave(const uint8_t* image, size_t available);
// The samples of a 16-bit image where they lie, on a machine whose byte order is the image's;
// nothing otherwise, or when parseWave would find the image damaged.
std::optional<PcmView> waveSamplesInPlace(const uint8_t* image, size_t available);
// A whole Ogg Vorbis stream held in memory, decoded to 16-bit PCM. Nothing when damaged.
std::optional<PcmSound> decodeOggVorbis(const uint8_t* data, size_t length);

class Mixer {
public:
  void setSound(int sound, PcmSound pcm);
  // Played from where the samples lie; they must stay there while the sound is set.
  void setSoundInPlace(int sound, PcmView samples);
  void setStream(int sound, std::unique_ptr<StreamedSound> stream);
  bool hasSound(int sound) const;
  PcmShape shape(int sound) const;      // all zero for an absent sound
  void setVolume(int sound, int volume); // 0..100, gain volume / 100
  void play(int sound);                  // from the beginning; restarts a playing sound
  void halt(int sound);                  // stops and rewinds
  bool isPlaying(int sound) const;
  double position(int sound) const; // source frames played so far
  void clear();
  // Adds the playing voices into stereo frames at MixRate; out is overwritten.
  void mix(int16_t* out, size_t frames);
  // Where a streamed sound is not decoded yet, mixing waits for it, so that what comes out does not
  // depend on the machine's speed. An audio device cannot wait: in real time the sound is left out of
  // the rest of that call and goes on from where it stood in the next, late but whole.
  void setRealTime(bool realTime) { realTime_ = realTime; }

private:
  struct Voice {
    PcmSound pcm;   // samples the mixer keeps
    PcmView view;   // the samples played: pcm's, or an image's in place
    std::unique_ptr<StreamedSound> stream;
    double gain = 1.0;
    bool playing = false;
    bool stalled = false; // in this mix call, waiting for its decoder
    double position = 0.0;
  };
  static void mixPcm(Voice& v, float* acc, size_t frames);
  void mixStream(Voice& v, float* acc, size_t frames);
  static void stop(Voice& v);
  std::map<int, Voice> voices_;
  bool realTime_ = false;
};

} // namespace zel
