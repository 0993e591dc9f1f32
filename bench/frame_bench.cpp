// The heaviest frame the game draws, composed by our screen and, side by side, by SDL2's own
// software renderer doing the same shows.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "art/sprites.h"
#include "platform/headless_host.h"
#include "platform/runtime.h"

namespace {

using namespace zel;

struct Show {
  SpriteId id;
  int x, y, opacity;
  bool tinted;
  double angle;
};

// A picture with transparent holes, like the tiles and captions.
Colour pictureColour(int x, int y, int seed) {
  if ((x * 7 + y * 13 + seed) % 11 == 0) return 0;
  return packColour((x * 5 + seed) & 255, (y * 3 + seed) & 255, (x + y) & 255) | 1u;
}

struct Scene {
  struct Picture {
    SpriteId id;
    int w, h;
  };
  std::vector<Picture> pictures = {
      {sprite::WallTile, 50, 50},        {sprite::CrateTile, 50, 50},
      {sprite::TargetTile, 50, 50},      {sprite::CrateOnTargetTile, 50, 50},
      {sprite::FirstFigureFrame, 50, 50}, {sprite::FastStarDot, 2, 2},
      {sprite::MidStarDot, 2, 2},        {sprite::SlowStarDot, 1, 1},
      {sprite::SidePanel, sprite::SidePanelWidth, sprite::SidePanelHeight},
      {sprite::StatusBar, sprite::StatusBarWidth, sprite::StatusBarHeight},
      {sprite::FirstDigit, 7, 11},       {sprite::LevelsSegment, 8, 12},
      {sprite::KeyMarker, 18, 18},       {sprite::MakerLogo, 190, 50},
      {sprite::FirstLevelTitle, 200, 11}, {sprite::CrossIcon, 16, 16},
      {sprite::CheckIcon, 30, 30},       {sprite::ConfirmBox, sprite::ConfirmBoxWidth, sprite::ConfirmBoxHeight}};
  std::vector<Show> shows;

  Scene() {
    for (int i = 0; i < 159; ++i) {
      const SpriteId dot = i < 14 ? sprite::FastStarDot : i < 44 ? sprite::MidStarDot : sprite::SlowStarDot;
      shows.push_back({dot, (i * 97) % 1060, (i * 53) % 670, 40 + i % 200, false, 0});
    }
    // 177 board shows: 176 cells and the figure; 90 of them turned (the tile spin).
    for (int i = 0; i < 177; ++i) {
      const SpriteId tile = i == 176 ? sprite::FirstFigureFrame : (i % 3 == 0 ? sprite::WallTile : i % 3 == 1 ? sprite::CrateTile : sprite::TargetTile);
      shows.push_back({tile, (i % 16) * 51, (i / 16 % 11) * 51, 255, false, i < 90 ? 37.0 : 0.0});
    }
    // 55 overlays: the panel at 245, the status bar, digits, gauges, marker, crosses, ticker, comet, box.
    shows.push_back({sprite::SidePanel, 834, 1, 245, false, 0});
    shows.push_back({sprite::StatusBar, 20, 576, 255, false, 0});
    shows.push_back({sprite::MakerLogo, 852, 589, 200, false, 0});
    shows.push_back({sprite::FirstLevelTitle, 347, 620, 255, true, 0});
    for (int i = 0; i < 8; ++i) shows.push_back({sprite::FirstDigit + i, 388 + 12 * (i % 3), 598, 255, true, 0});
    for (int i = 0; i < 30; ++i) shows.push_back({sprite::LevelsSegment, 129 + 8 * (i % 10), 578 + 29 * (i / 10), 255, false, 0});
    shows.push_back({sprite::KeyMarker, 858, 25, 180, false, 0});
    shows.push_back({sprite::CrossIcon, 1020, 300, 255, false, 0});
    shows.push_back({sprite::CrossIcon, 1020, 355, 255, false, 0});
    for (int i = 0; i < 8; ++i) shows.push_back({sprite::SlowStarDot, 900 + 3 * i, 510, 30 * i, true, 0});
    shows.push_back({sprite::SlowStarDot, 930, 510, 255, true, 0});
    shows.push_back({sprite::ConfirmBox, 271, 259, 255, false, 0});
  }
};

const Scene& scene() {
  static const Scene s;
  return s;
}

void makePictures(Runtime& rt) {
  for (const auto& p : scene().pictures) {
    rt.createSprite(p.id, p.w, p.h);
    rt.startSpriteDrawing(p.id);
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) rt.plotPixelColour(x, y, pictureColour(x, y, p.id));
    rt.finishSpriteDrawing();
  }
}

void composeOurs(Runtime& rt) {
  rt.clearFrame(packColour(7, 0, 28));
  for (const Show& s : scene().shows) {
    if (s.angle != 0.0) rt.setSpriteAngle(s.id, s.angle, 0);
    if (s.tinted)
      rt.showSpriteTinted(s.id, s.x, s.y, s.opacity, packColour(255, 255, 255));
    else
      rt.showSprite(s.id, s.x, s.y, s.opacity);
    if (s.angle != 0.0) rt.setSpriteAngle(s.id, 0, 0);
  }
  benchmark::DoNotOptimize(rt.screenPixels()[1000]);
}

void ourFrame(benchmark::State& state) {
  HeadlessHost host;
  Runtime rt(host);
  makePictures(rt);
  for (auto _ : state) composeOurs(rt);
  state.counters["shows"] = static_cast<double>(scene().shows.size());
}
BENCHMARK(ourFrame)->Unit(benchmark::kMicrosecond);

void sdlSoftwareFrame(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, SDL_PIXELFORMAT_XBGR8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (!target || !renderer) {
    state.SkipWithError("no SDL software renderer");
    return;
  }
  std::map<SpriteId, SDL_Texture*> textures, silhouettes;
  for (const auto& p : scene().pictures) {
    std::vector<uint32_t> rgba(static_cast<size_t>(p.w) * p.h), white(rgba.size());
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) {
        const Colour c = pictureColour(x, y, p.id);
        rgba[static_cast<size_t>(y) * p.w + x] = c ? (c | 0xFF000000u) : 0u;
        white[static_cast<size_t>(y) * p.w + x] = c ? 0xFFFFFFFFu : 0u;
      }
    for (auto* set : {&textures, &silhouettes}) {
      SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
      SDL_UpdateTexture(t, nullptr, set == &textures ? rgba.data() : white.data(), p.w * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      (*set)[p.id] = t;
    }
  }
  auto composeSdl = [&] {
    SDL_SetRenderDrawColor(renderer, 7, 0, 28, 255);
    SDL_RenderClear(renderer);
    for (const Show& s : scene().shows) {
      const auto& p = *std::find_if(scene().pictures.begin(), scene().pictures.end(),
                                    [&](const Scene::Picture& q) { return q.id == s.id; });
      SDL_Texture* t = s.tinted ? silhouettes[s.id] : textures[s.id];
      SDL_SetTextureAlphaMod(t, static_cast<Uint8>(s.opacity));
      const SDL_Rect dst{s.x, s.y, p.w, p.h};
      if (s.angle != 0.0)
        SDL_RenderCopyEx(renderer, t, nullptr, &dst, s.angle, nullptr, SDL_FLIP_NONE);
      else
        SDL_RenderCopy(renderer, t, nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
    benchmark::DoNotOptimize(static_cast<uint32_t*>(target->pixels)[1000]);
  };
  for (auto _ : state) composeSdl();

  // Both composers timed in the same run, alternating, for their ratio.
  HeadlessHost host;
  Runtime rt(host);
  makePictures(rt);
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, sdl{};
  constexpr int Rounds = 100;
  for (int i = 0; i < Rounds; ++i) {
    auto t0 = Clock::now();
    composeOurs(rt);
    auto t1 = Clock::now();
    composeSdl();
    auto t2 = Clock::now();
    ours += t1 - t0;
    sdl += t2 - t1;
  }
  const double oursUs = std::chrono::duration<double, std::micro>(ours).count() / Rounds;
  const double sdlUs = std::chrono::duration<double, std::micro>(sdl).count() / Rounds;
  state.counters["ours_us"] = oursUs;
  state.counters["sdl_us"] = sdlUs;
  state.counters["ours_per_sdl"] = oursUs / sdlUs;
  for (auto* set : {&textures, &silhouettes})
    for (auto& [id, t] : *set) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(sdlSoftwareFrame)->Unit(benchmark::kMicrosecond);

} // namespace
