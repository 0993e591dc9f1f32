#pragma once
// The sound table and its mixer: one voice per sound, decoded to 16-bit PCM when loaded,
// mixed to stereo 44100 Hz for the audio device.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zel {

constexpr int MixRate = 44100;

struct PcmSound {
  int channels = 0;   // 1 or 2
  int sampleRate = 0; // frames per second
  std::vector<int16_t> samples; // interleaved
  size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// RIFF/WAVE images: PCM 16-bit, and the extensible format with 24-bit PCM samples. Nothing when damaged.
std::optional<PcmSound> parseWave(const uint8_t* image, size_t available);
// A whole Ogg Vorbis stream held in memory, decoded to 16-bit PCM. Nothing when damaged.
std::optional<PcmSound> decodeOggVorbis(const uint8_t* data, size_t length);

class Mixer {
public:
  void setSound(int sound, PcmSound pcm);
  bool hasSound(int sound) const;
  const PcmSound* sound(int sound) const;
  void setVolume(int sound, int volume); // 0..100, gain volume / 100
  void play(int sound);                  // from the beginning; restarts a playing sound
  void halt(int sound);                  // stops and rewinds
  bool isPlaying(int sound) const;
  double position(int sound) const; // source frames played so far
  void clear();
  // Adds the playing voices into stereo frames at MixRate; out is overwritten.
  void mix(int16_t* out, size_t frames);

private:
  struct Voice {
    PcmSound pcm;
    double gain = 1.0;
    bool playing = false;
    double position = 0.0;
  };
  static void mixVoice(Voice& v, float* acc, size_t frames);
  std::map<int, Voice> voices_;
};

} // namespace zel
