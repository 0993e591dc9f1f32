// Presenting a finished screen in a window: the game's presenter (the SDL host) beside a bare one
// that only uploads a 1060 x 670 streaming texture, scaled nearest, and shows it. Both present
// 60 frames a second in turn, in the same run; the figure is the CPU time of the whole process
// per frame, the graphics driver's threads included. Needs a display (Xvfb will do).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl_host.h"

namespace {

using namespace zel;
using Clock = std::chrono::steady_clock;

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class BarePresenter {
public:
  bool open() {
    window_ = SDL_CreateWindow("bare presenter", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth,
                               ScreenHeight, SDL_WINDOW_SHOWN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_)
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                   ScreenHeight);
    if (texture_) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    return texture_ != nullptr;
  }
  void present(const uint32_t* pixels) {
    SDL_UpdateTexture(texture_, nullptr, pixels, ScreenWidth * 4);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }
  ~BarePresenter() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

// Two screens that differ everywhere, shown in turn, so that no layer can skip an unchanged upload.
std::vector<std::vector<uint32_t>> screens() {
  std::vector<std::vector<uint32_t>> two(2, std::vector<uint32_t>(static_cast<size_t>(ScreenWidth) * ScreenHeight));
  for (size_t i = 0; i < two[0].size(); ++i) {
    two[0][i] = packColour(static_cast<int>(i % 251), static_cast<int>(i / 1060 % 256), 90);
    two[1][i] = two[0][i] ^ 0x00FFFFFFu;
  }
  return two;
}

void presentWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under Xvfb)");
    return;
  }
  SdlHost game;
  BarePresenter bare;
  if (!game.openWindow(ScreenWidth, ScreenHeight, "game presenter") || !bare.open()) {
    state.SkipWithError("no window");
    return;
  }
  const auto frames = screens();
  // Short blocks in alternating order, so that a busy machine weighs on both alike.
  constexpr int Frames = 30, Rounds = 18;
  const auto period = std::chrono::microseconds(16667);
  // The bare presenter is paced to the game's 60 Hz from outside; sleeping costs no CPU.
  auto presentBare = [&](int count) {
    auto next = Clock::now();
    for (int i = 0; i < count; ++i) {
      bare.present(frames[i % 2].data());
      next += period;
      std::this_thread::sleep_until(next);
    }
  };
  auto presentGame = [&](int count) {
    for (int i = 0; i < count; ++i) game.present(frames[i % 2].data(), ScreenWidth, ScreenHeight);
  };
  presentGame(30);
  presentBare(30);
  double gameCpu = 0, bareCpu = 0;
  for (auto _ : state)
    for (int round = 0; round < Rounds; ++round) {
      for (bool gameBlock : {round % 2 == 0, round % 2 != 0}) {
        const double before = processCpuSeconds();
        if (gameBlock)
          presentGame(Frames);
        else
          presentBare(Frames);
        (gameBlock ? gameCpu : bareCpu) += processCpuSeconds() - before;
      }
    }
  const double presented = static_cast<double>(state.iterations()) * Rounds * Frames;
  state.counters["game_cpu_us"] = gameCpu / presented * 1e6;
  state.counters["bare_cpu_us"] = bareCpu / presented * 1e6;
  state.counters["game_per_bare"] = gameCpu / bareCpu;
}
BENCHMARK(presentWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
