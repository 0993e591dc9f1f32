#pragma once
// The runtime the game draws, listens and plays through. Pure core: no SDL here; everything
// that touches the machine goes through a Host (see host.h).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/compositor.h"
#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/sprite.h"

namespace zel {

constexpr int CloseRequestEvent = 13116;


// One plot into a sprite, for tests that check the order in which a picture is drawn.
struct PlotRecord {
  SpriteId sprite;
  int x, y;
  Colour colour;
};

// One show as the game asked for it, for benchmarks that replay a frame through another renderer.
struct ShowRecord {
  SpriteId sprite;
  int left, top, opacity;
  bool tinted;
  Colour tint;
  double angle; // the sprite's angle at the time; 0 for a missing sprite
};

// One sound operation, for tests that check which sounds a step plays, at what volume, in order.
struct SoundCall {
  enum Kind { Volume, Play, Halt } kind;
  int sound;
  int volume; // for Volume; 0 otherwise
  bool operator==(const SoundCall&) const = default;
};

class Runtime {
public:
  explicit Runtime(Host& host);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Host& host() { return host_; }

  // --- start-up and release ---
  void initGraphics();
  void startKeyboard();
  void startSound();
  void enableOggDecoder();
  void releaseAll();

  // --- window and screen ---
  void openGameWindow(int window, int left, int top, int width, int height, const std::string& title,
                      bool centred);
  intptr_t getWindowHandle(int window);
  void attachScreen(intptr_t handle, int left, int top, int width, int height, bool stretch, int rightMargin,
                    int bottomMargin);
  bool windowOpen() const { return windowOpen_; }
  void setWindowCaption(int window, const std::string& title);
  const std::string& windowCaption() const { return caption_; }
  // A close request that arrived during a sleep comes first, then the host's events.
  int pollWindowEvent();
  // True from a close request seen during a sleep until pollWindowEvent hands it on.
  bool closeRequested() const { return closeRequested_; }
  void clearFrame(Colour colour);
  void presentFrame();

  // --- sprites and drawing ---
  void createSprite(SpriteId id, int width, int height);
  SpriteId getSpriteDrawingTarget(SpriteId id) { return id; }
  void startSpriteDrawing(SpriteId target);
  void plotPixel(int x, int y); // in the front colour, white
  void plotPixelColour(int x, int y, Colour colour);
  void fillCircle(int centreX, int centreY, int radius, Colour colour);
  void finishSpriteDrawing();
  bool spriteExists(SpriteId id) const;
  const Sprite* sprite(SpriteId id) const;
  Colour spritePixel(SpriteId id, int x, int y) const;
  std::vector<SpriteId> spriteIds() const; // ascending

  // Set to record every plot (tests of drawing protocols); null records nothing.
  std::vector<PlotRecord>* plotRecorder = nullptr;

  // --- showing ---
  void showSprite(SpriteId id, int left, int top, int opacity);
  void showSpriteTinted(SpriteId id, int left, int top, int opacity, Colour colour);
  // Set to record every show; null records nothing.
  std::vector<ShowRecord>* showRecorder = nullptr;
  void setSpriteAngle(SpriteId id, double degrees, int mode);
  // The screen's back buffer, packed colours (red in the low byte), row by row.
  const uint32_t* screenPixels() const { return screen_.pixels(); }
  const Screen& screen() const { return screen_; }
  Colour screenPixel(int x, int y) const;

  // --- keyboard ---
  void sampleKeyboard();
  bool isKeyDown(int scanCode) const;

  // --- sound ---
  // Sounds are played from the memory they are loaded from (the images held inside the program),
  // which must stay as it is while the sound is loaded.
  void loadSoundFromMemory(int sound, const uint8_t* image, size_t available);
  void loadSoundFromMemorySized(int sound, const uint8_t* data, size_t length);
  void setSoundVolume(int sound, int volume);
  void playSound(int sound);
  void haltSound(int sound);
  Mixer& mixer() { return mixer_; }
  // Set to record every volume, play and halt; null records nothing.
  std::vector<SoundCall>* soundRecorder = nullptr;

  // --- numbers, time, text ---
  int randomBetween(int maximum, int minimum);
  void seedRandom(uint64_t seed);
  // Window events are handled while sleeping; a close request ends the sleep early, and every
  // later sleep returns at once until the frame loop has taken the request.
  void sleepMilliseconds(int milliseconds);
  static std::string formatNumber(long long number);
  static long long roundValue(double value); // halves away from zero

  // --- data files ---
  DataFiles& files() { return files_; }
  // The system calls the save file goes through; the real ones unless a test put others in.
  FileSystem& fileSystem() { return *fileSystem_; }
  void useFileSystem(FileSystem& fileSystem) { fileSystem_ = &fileSystem; }

private:
  Sprite* drawingSprite();

  Host& host_;
  std::unordered_map<SpriteId, std::unique_ptr<Sprite>> sprites_;
  SpriteId drawingTarget_ = 0;
  bool drawingOpen_ = false;
  Screen screen_;
  Sprite* drawing_ = nullptr; // the open drawing's sprite while drawingOpen_
  std::array<bool, 256> keySample_{};
  Mixer mixer_;
  bool soundStarted_ = false;
  bool windowOpen_ = false;
  bool closeRequested_ = false;
  std::string caption_;
  uint64_t randomState_ = 0x9E3779B97F4A7C15ull;
  DataFiles files_;
  FileSystem systemFiles_;
  FileSystem* fileSystem_ = &systemFiles_;
};

} // namespace zel
