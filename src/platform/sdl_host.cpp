/*
 * Implements the Host interface on SDL2. openWindow builds a window, a renderer and a streaming
 * texture the size of the game screen, and present uploads the runtime's packed pixels into that
 * texture and stretches it over the window. Frames are paced by the display's vsync when the
 * renderer grants it; otherwise pace sleeps to a 60 Hz schedule held in nextFrame_, which sleep
 * resets while it polls for close requests between short delays. The keyboard is read as a
 * snapshot of held keys mapped to game key codes. Sound runs on an SDL audio device whose callback
 * pulls from the Mixer given to startAudio, and lockAudio and unlockAudio hold that callback off.
 */
#include "platform/sdl_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <random>
#include <thread>

#include "platform/audio.h"
#include "platform/runtime.h"

namespace zel {

namespace {

// Game key codes by the key's position (SDL scan codes follow the USB usage table).
int gameKeyCode(SDL_Scancode sc) {
  // Scan codes not listed map to -1, which readKeyboard skips, so only these twenty keys can ever
  // read as held.
  switch (sc) {
  case SDL_SCANCODE_ESCAPE: return key::Esc;
  case SDL_SCANCODE_F1: return key::F1;
  case SDL_SCANCODE_F2: return key::F2;
  case SDL_SCANCODE_F3: return key::F3;
  case SDL_SCANCODE_F4: return key::F4;
  case SDL_SCANCODE_F5: return key::F5;
  case SDL_SCANCODE_F6: return key::F6;
  case SDL_SCANCODE_F7: return key::F7;
  case SDL_SCANCODE_F8: return key::F8;
  case SDL_SCANCODE_F9: return key::F9;
  case SDL_SCANCODE_R: return key::R;
  case SDL_SCANCODE_Y: return key::Y;
  case SDL_SCANCODE_Z: return key::Z;
  case SDL_SCANCODE_N: return key::N;
  case SDL_SCANCODE_L: return key::L;
  case SDL_SCANCODE_S: return key::S;
  case SDL_SCANCODE_UP: return key::Up;
  case SDL_SCANCODE_DOWN: return key::Down;
  case SDL_SCANCODE_LEFT: return key::Left;
  case SDL_SCANCODE_RIGHT: return key::Right;
  default: return -1;
  }
}

} // namespace

SdlHost::SdlHost() {}

// Audio stops first so the callback no longer reaches the mixer, then the window objects go, and
// SDL_Quit shuts down whatever subsystems were started.
SdlHost::~SdlHost() {
  stopAudio();
  closeWindow();
  SDL_Quit();
}

bool SdlHost::openWindow(int width, int height, const std::string& title) {
  // On failure nothing has been created, and the caller gets false.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "zelmora: no display: %s\n", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  // Without a display SDL falls back to drivers that show nothing; a player would see no game.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  // A driver named in SDL_VIDEODRIVER is taken as a deliberate choice, so these drivers are
  // refused only when SDL picked them itself.
  if (!std::getenv("SDL_VIDEODRIVER") && (name == "offscreen" || name == "dummy" || name == "evdev")) {
    std::fprintf(stderr, "zelmora: no display to open the game window on (is DISPLAY set?)\n");
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window_) {
    std::fprintf(stderr, "zelmora: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  // Where the display reports no refresh rate (a virtual display, some drivers) its retrace
  // cannot be trusted to pace the game: present at once and pace at 60 Hz ourselves.
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A failed display index falls back to display 0. knownRefresh is false when the mode query
  // fails or reports 0 Hz.
  const bool knownRefresh = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0;
  renderer_ = SDL_CreateRenderer(window_, -1, knownRefresh ? SDL_RENDERER_PRESENTVSYNC : 0);
  // If a vsync renderer cannot be made, a plain one is tried, and vsync_ below follows what the
  // renderer actually reports.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    std::fprintf(stderr, "zelmora: cannot draw into the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // Unless both hold, present calls pace after every frame.
  vsync_ = knownRefresh && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  // XBGR8888 packs red in the low byte, as the runtime's screen buffer does, so pixels are
  // uploaded unconverted. The texture stays at the screen's size however the window is resized.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture_) {
    std::fprintf(stderr, "zelmora: cannot make the screen texture: %s\n", SDL_GetError());
    return false;
  }
  // Nearest scaling matches the window's natural size; present switches it once the window is
  // enlarged.
  smooth_ = false;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  return true;
}

void SdlHost::setCaption(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

// Other events are drained and dropped. A close request returns at once and leaves any later
// events queued for the next call.
int SdlHost::pollEvent() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return CloseRequestEvent;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) return CloseRequestEvent;
  }
  return 0;
}

void SdlHost::pace() {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  // Period in counter ticks: with a 1,000,000,000 Hz counter, 16,666,666 ticks per frame.
  const Uint64 period = freq / 60;
  Uint64 now = SDL_GetPerformanceCounter();
  // The schedule restarts from now on the first call, after a sleep (which zeroes nextFrame_), or
  // when more than four periods behind. This keeps a long stall from being followed by a burst of
  // unpaced catch-up frames.
  if (nextFrame_ == 0 || now > nextFrame_ + period * 4) nextFrame_ = now;
  nextFrame_ += period;
  // One timed sleep to the frame's start: waking a little late costs nothing, spinning costs CPU.
  now = SDL_GetPerformanceCounter();
  if (now < nextFrame_)
    std::this_thread::sleep_for(std::chrono::nanoseconds((nextFrame_ - now) * 1000000000u / freq));
}

void SdlHost::present(const uint32_t* pixels, int width, int height) {
  if (!renderer_) return;
  // At its natural size the window shows the screen pixel for pixel, which filtering would only
  // make dearer; enlarged, it is scaled smoothly.
  int shownWidth = 0, shownHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &shownWidth, &shownHeight);
  // For example, a 320x240 screen drawn at 640x480 turns on linear filtering, and at 320x240 it
  // turns it back off. The mode is set only when it changes.
  const bool smooth = shownWidth > width || shownHeight > height;
  if (smooth != smooth_) {
    SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    smooth_ = smooth;
  }
  // Rows are contiguous, four bytes per pixel.
  SDL_UpdateTexture(texture_, nullptr, pixels, width * 4);
  // The texture covers the whole window and has no see-through pixels: nothing to clear first.
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  if (!vsync_) pace();
}

void SdlHost::readKeyboard(std::array<bool, 256>& held) {
  // Every key reads as up without a window or input focus, so keys pressed in another window do
  // not reach the game.
  held.fill(false);
  if (!window_) return;
  // Refreshes SDL's keyboard state array before it is read.
  SDL_PumpEvents();
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) return;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int sc = 0; sc < count; ++sc)
    if (state[sc]) {
      const int code = gameKeyCode(static_cast<SDL_Scancode>(sc));
      if (code >= 0) held[static_cast<size_t>(code)] = true;
    }
}

void SdlHost::audioCallback(void* user, Uint8* stream, int length) {
  auto* self = static_cast<SdlHost*>(user);
  // length is in bytes; with two 16-bit channels a frame is 4 bytes, so 4096 bytes asks the mixer
  // for 1024 frames.
  self->mixer_->mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / 4);
}

bool SdlHost::startAudio(Mixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "zelmora: no sound: %s\n", SDL_GetError());
    return false;
  }
  mixer_ = &mixer;
  mixer.setRealTime(true);
  SDL_AudioSpec want{}, have{};
  want.freq = MixRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlHost::audioCallback;
  want.userdata = this;
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio_ == 0) {
    std::fprintf(stderr, "zelmora: no sound: %s\n", SDL_GetError());
    // Leaves no pointer to a mixer that will never be driven.
    mixer_ = nullptr;
    return false;
  }
  // Devices open paused; playback starts only here, after mixer_ is set.
  SDL_PauseAudioDevice(audio_, 0);
  return true;
}

void SdlHost::stopAudio() {
  // Resetting audio_ and mixer_ lets this run again, as the destructor does, without effect.
  if (audio_) {
    SDL_CloseAudioDevice(audio_);
    audio_ = 0;
  }
  mixer_ = nullptr;
}

void SdlHost::lockAudio() {
  if (audio_) SDL_LockAudioDevice(audio_);
}

void SdlHost::unlockAudio() {
  if (audio_) SDL_UnlockAudioDevice(audio_);
}

// Zeroing nextFrame_ makes the next pace restart its schedule from the wake time. A close request
// ends the sleep within one slice and is consumed here, so the caller must keep the false result
// itself.
bool SdlHost::sleep(int milliseconds) {
  nextFrame_ = 0;
  for (int left = milliseconds; left > 0; left -= SleepSlice) {
    SDL_Delay(static_cast<Uint32>(std::min(left, SleepSlice)));
    if (pollEvent() == CloseRequestEvent) return false;
  }
  return true;
}

uint64_t SdlHost::randomSeed() {
  std::random_device device;
  // Two 32-bit draws fill the high and low halves, and the steady clock is mixed in so seeds
  // differ between runs even if the device repeats.
  return (static_cast<uint64_t>(device()) << 32) ^ device() ^
         static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void SdlHost::closeWindow() {
  // Destroys in reverse order of creation and nulls each pointer, so a second call does nothing.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

} // namespace zel
