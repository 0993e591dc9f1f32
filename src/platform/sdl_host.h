#pragma once
// The desktop host on SDL2: a resizable window whose client area shows the stretched screen,
// vsync-paced presenting with a 60 Hz pacer where there is no vsync, the keyboard by key position,
// and an audio device that pulls from the mixer.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "platform/host.h"

namespace zel {

class SdlHost : public Host {
public:
  SdlHost();
  ~SdlHost() override;

  bool openWindow(int width, int height, const std::string& title) override;
  void setCaption(const std::string& title) override;
  int pollEvent() override;
  void present(const uint32_t* pixels, int width, int height) override;
  void readKeyboard(std::array<bool, 256>& held) override;
  bool startAudio(Mixer& mixer) override;
  void stopAudio() override;
  void lockAudio() override;
  void unlockAudio() override;
  bool sleep(int milliseconds) override;
  uint64_t randomSeed() override;
  void closeWindow() override;

private:
  static void audioCallback(void* user, Uint8* stream, int length);
  void pace();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;
  Mixer* mixer_ = nullptr;
  bool vsync_ = false;
  bool smooth_ = false; // the texture's scaling: linear while the window is enlarged
  Uint64 nextFrame_ = 0;
  bool videoStarted_ = false;
};

} // namespace zel
