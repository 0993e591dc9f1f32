// Frames composed by our screen and, side by side in the same run, by SDL2's own software
// renderer doing the same shows: the heaviest frame the game draws (a full board in the tile
// spin, the side panel, the status bar and the question box), and a frame of a real level as
// the game draws it after the spin, with its stars, side panel and status bar.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "art/sprites.h"
#include "game/game.h"
#include "platform/headless_host.h"
#include "platform/runtime.h"

namespace {

using namespace zel;

// Both composers clear to this colour at the start of every frame, so each frame begins from the
// same screen.
constexpr Colour Background = packColour(7, 0, 28);

// One sprite placed with its top-left corner at (x, y). The tint is used only when tinted is set,
// and the SDL composer caps opacity at 255.
struct Show {
  SpriteId id;
  int x, y, opacity;
  bool tinted;
  Colour tint;
};

// A sprite's pixels, stored row by row with w * h entries. Each composer loads these into its own
// sprites or textures once, before any timing.
struct Picture {
  SpriteId id;
  int w, h;
  std::vector<Colour> pixels;
};

// The pictures are uploaded once; the shows are drawn in list order on every compose.
struct Frame {
  std::vector<Picture> pictures;
  std::vector<Show> shows;
  // Sprites turned as the tile spin turns them: by a new angle every frame, 90 down to 1.
  std::vector<SpriteId> spinning;
};

// Frame 0 gives 90, frame 89 gives 1, and frame 90 gives 90 again. Each composer keeps its own
// frame count.
double spinAngle(int frame) { return 90 - frame % 90; }

// A picture with transparent holes, like the tiles and captions.
Colour pictureColour(int x, int y, int seed) {
  // About one pixel in eleven becomes 0, which both composers draw as see-through. For example,
  // (0, 0) is a hole whenever the seed is a multiple of 11.
  if ((x * 7 + y * 13 + seed) % 11 == 0) return 0;
  // The `| 1u` keeps every other pixel nonzero, even within the low 24 bits that the SDL composer
  // tests, so a coloured pixel is never mistaken for a hole.
  return packColour((x * 5 + seed) & 255, (y * 3 + seed) & 255, (x + y) & 255) | 1u;
}

// Synthetic pictures at fixed sizes, with 159 star dots, 177 board shows and 55 overlays drawn
// over them in that order.
Frame worstFrame() {
  Frame f;
  const struct {
    SpriteId id;
    int w, h;
  } sizes[] = {{sprite::WallTile, 50, 50},        {sprite::CrateTile, 50, 50},
               {sprite::TargetTile, 50, 50},      {sprite::CrateOnTargetTile, 50, 50},
               {sprite::FirstFigureFrame, 50, 50}, {sprite::FastStarDot, 2, 2},
               {sprite::MidStarDot, 2, 2},        {sprite::SlowStarDot, 1, 1},
               {sprite::SidePanel, sprite::SidePanelWidth, sprite::SidePanelHeight},
               {sprite::StatusBar, sprite::StatusBarWidth, sprite::StatusBarHeight},
               {sprite::FirstDigit, 7, 11},       {sprite::LevelsSegment, 8, 12},
               {sprite::KeyMarker, 18, 18},       {sprite::MakerLogo, 190, 50},
               {sprite::FirstLevelTitle, 200, 11}, {sprite::CrossIcon, 16, 16},
               {sprite::CheckIcon, 30, 30},       {sprite::ConfirmBox, sprite::ConfirmBoxWidth, sprite::ConfirmBoxHeight}};
  // The pixels are pushed row by row, so index y * w + x is where OurComposer reads them.
  for (const auto& size : sizes) {
    Picture p{size.id, size.w, size.h, {}};
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) p.pixels.push_back(pictureColour(x, y, p.id));
    f.pictures.push_back(std::move(p));
  }
  const Colour white = packColour(255, 255, 255);
  for (int i = 0; i < 159; ++i) {
    // Dots 0 to 13 are fast, dots 14 to 43 are mid, and the other 115 are slow. Opacity runs from
    // 40 to 198.
    const SpriteId dot = i < 14 ? sprite::FastStarDot : i < 44 ? sprite::MidStarDot : sprite::SlowStarDot;
    f.shows.push_back({dot, (i * 97) % 1060, (i * 53) % 670, 40 + i % 200, false, 0});
  }
  // 177 board shows: 176 cells and the figure; the 90 walls, crates and targets turn.
  for (int i = 0; i < 177; ++i) {
    // Cells 0 to 89 cycle wall, crate and target (30 of each). Cells 90 to 175 are crate-on-target
    // tiles, which do not turn. Cell 176 is the figure.
    const SpriteId tile = i == 176 ? sprite::FirstFigureFrame
                          : i >= 90 ? sprite::CrateOnTargetTile
                          : i % 3 == 0 ? sprite::WallTile
                          : i % 3 == 1 ? sprite::CrateTile
                                       : sprite::TargetTile;
    // The pitch is 51 pixels over 16 columns and 11 rows. Cell 175 lands at column 15, row 10,
    // which is (765, 510). The figure wraps round to (0, 0).
    f.shows.push_back({tile, (i % 16) * 51, (i / 16 % 11) * 51, 255, false, 0});
  }
  // Both composers read this list. Ours sets each sprite's angle once per frame, while the SDL
  // composer checks every show against the list.
  f.spinning = {sprite::WallTile, sprite::CrateTile, sprite::TargetTile};
  // 55 overlays: the panel at 245, the status bar, digits, gauges, marker, crosses, ticker, comet, box.
  f.shows.push_back({sprite::SidePanel, 834, 1, 245, false, 0});
  f.shows.push_back({sprite::StatusBar, 20, 576, 255, false, 0});
  f.shows.push_back({sprite::MakerLogo, 852, 589, 200, false, 0});
  f.shows.push_back({sprite::FirstLevelTitle, 347, 620, 255, true, white});
  // Digits FirstDigit to FirstDigit+7, at x = 388, 400 and 412, repeating.
  for (int i = 0; i < 8; ++i) f.shows.push_back({sprite::FirstDigit + i, 388 + 12 * (i % 3), 598, 255, true, white});
  // Three rows of ten segments; segment 29 lands at (201, 636).
  for (int i = 0; i < 30; ++i)
    f.shows.push_back({sprite::LevelsSegment, 129 + 8 * (i % 10), 578 + 29 * (i / 10), 255, false, 0});
  f.shows.push_back({sprite::KeyMarker, 858, 25, 180, false, 0});
  f.shows.push_back({sprite::CrossIcon, 1020, 300, 255, false, 0});
  f.shows.push_back({sprite::CrossIcon, 1020, 355, 255, false, 0});
  // Eight tinted dots with opacity 0, 30, ..., 210, followed by one fully opaque dot.
  for (int i = 0; i < 8; ++i) f.shows.push_back({sprite::SlowStarDot, 900 + 3 * i, 510, 30 * i, true, white});
  f.shows.push_back({sprite::SlowStarDot, 930, 510, 255, true, white});
  f.shows.push_back({sprite::ConfirmBox, 271, 259, 255, false, 0});
  return f;
}

// The shows of one frame of the first level of seed 1, drawn by the game after its entry spin
// has ended and the figure has faded in, with the sprites the artwork builders made.
Frame realLevelFrame() {
  // The game writes its save file here instead of into the player's data, and the folder is
  // removed once the frame is captured.
  const auto dir = std::filesystem::temp_directory_path() / "zelmora-frame-bench";
  std::filesystem::create_directories(dir);
  HeadlessHost host(1);
  host.keepFrames(false);
  Runtime rt(host);
  Game game(rt);
  game.saveFilePath = (dir / "Zelmora.dat").string();
  setUpGame(game);
  for (int i = 0; i < 200; ++i) runFrame(game);
  std::vector<ShowRecord> records;
  // The recorder is attached only around the 201st frame, so only that frame's shows are captured.
  // It is detached before `records` is read.
  rt.showRecorder = &records;
  runFrame(game);
  rt.showRecorder = nullptr;
  std::filesystem::remove_all(dir);

  Frame f;
  // An ordered set, so each sprite's pixels are copied once however often that sprite is shown.
  std::set<SpriteId> ids;
  for (const ShowRecord& r : records) {
    // Records of sprites that do not exist are dropped, so every kept show has a picture to load.
    if (!rt.spriteExists(r.sprite)) continue;
    f.shows.push_back({r.sprite, r.left, r.top, r.opacity, r.tinted, r.tint});
    ids.insert(r.sprite);
  }
  for (SpriteId id : ids) {
    const Sprite* s = rt.sprite(id);
    f.pictures.push_back({id, s->width, s->height, s->pixels});
  }
  return f;
}

const Frame& frameOf(int kind) {
  // Both frames are built on the first call and then shared by all four benchmarks, so the
  // 200-frame game run happens once. Kind 0 is the worst frame, and any other kind is the real
  // level.
  static const Frame worst = worstFrame(), real = realLevelFrame();
  return kind == 0 ? worst : real;
}

struct OurComposer {
  HeadlessHost host;
  Runtime rt{host};
  int frame = 0;

  // Each picture is plotted pixel by pixel between startSpriteDrawing and finishSpriteDrawing,
  // outside the timed loop.
  explicit OurComposer(const Frame& f) {
    for (const Picture& p : f.pictures) {
      rt.createSprite(p.id, p.w, p.h);
      rt.startSpriteDrawing(p.id);
      for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) rt.plotPixelColour(x, y, p.pixels[static_cast<size_t>(y) * p.w + x]);
      rt.finishSpriteDrawing();
    }
  }
  void compose(const Frame& f) {
    rt.clearFrame(Background);
    // The angle is set once per sprite before any show, so every show of that sprite in the frame
    // turns alike.
    for (SpriteId id : f.spinning) rt.setSpriteAngle(id, spinAngle(frame), 0);
    for (const Show& s : f.shows)
      if (s.tinted)
        rt.showSpriteTinted(s.id, s.x, s.y, s.opacity, s.tint);
      else
        rt.showSprite(s.id, s.x, s.y, s.opacity);
    ++frame;
    // Reading a screen pixel keeps the drawing from being optimised away.
    benchmark::DoNotOptimize(rt.screenPixels()[1000]);
  }
};

// Renders into an in-memory surface through SDL's software renderer. Each picture becomes two
// blended textures.
struct SdlComposer {
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  struct Textures {
    SDL_Texture* picture;
    SDL_Texture* silhouette; // white where the picture is not see-through, for tinted shows
    int w, h;
  };
  std::map<SpriteId, Textures> textures;
  int frame = 0;

  explicit SdlComposer(const Frame& f) {
    // If the surface or the renderer cannot be made, renderer stays null and the constructor
    // returns early. ready() is then false, and the benchmark reports an error.
    target = SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, SDL_PIXELFORMAT_XBGR8888);
    if (target) renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) return;
    for (const Picture& p : f.pictures) {
      std::vector<uint32_t> rgba(p.pixels.size()), white(p.pixels.size());
      for (size_t i = 0; i < p.pixels.size(); ++i) {
        // A pixel whose low 24 bits are zero becomes fully clear, and every other pixel becomes
        // opaque. In the silhouette, the colour mod multiplies white by the tint, giving a flat
        // shape in the tint colour.
        const Colour c = p.pixels[i] & 0x00FFFFFFu;
        rgba[i] = c ? (c | 0xFF000000u) : 0u;
        white[i] = c ? 0xFFFFFFFFu : 0u;
      }
      Textures t{nullptr, nullptr, p.w, p.h};
      // Both textures are made the same way, with a pitch of p.w * 4 bytes. Blend mode lets the
      // clear texels and the alpha mod take effect.
      for (auto [texture, pixels] : {std::pair{&t.picture, &rgba}, std::pair{&t.silhouette, &white}}) {
        *texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
        SDL_UpdateTexture(*texture, nullptr, pixels->data(), p.w * 4);
        SDL_SetTextureBlendMode(*texture, SDL_BLENDMODE_BLEND);
      }
      textures[p.id] = t;
    }
  }
  // The textures are destroyed before the renderer, and the surface last.
  ~SdlComposer() {
    for (auto& [id, t] : textures) {
      SDL_DestroyTexture(t.picture);
      SDL_DestroyTexture(t.silhouette);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
  }
  bool ready() const { return renderer != nullptr; }

  void compose(const Frame& f) {
    SDL_SetRenderDrawColor(renderer, colourRed(Background), colourGreen(Background), colourBlue(Background), 255);
    SDL_RenderClear(renderer);
    const double angle = spinAngle(frame);
    for (const Show& s : f.shows) {
      const Textures& t = textures[s.id];
      SDL_Texture* texture = s.tinted ? t.silhouette : t.picture;
      // Colour mod is only ever set on silhouettes, so the picture textures stay untinted.
      if (s.tinted) SDL_SetTextureColorMod(texture, colourRed(s.tint), colourGreen(s.tint), colourBlue(s.tint));
      // A texture is shared by shows with different opacities, so its alpha mod is set again
      // before each copy.
      SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::min(s.opacity, 255)));
      // The picture is drawn at its own size, without scaling.
      const SDL_Rect dst{s.x, s.y, t.w, t.h};
      // A null centre makes SDL turn the texture about the middle of dst.
      if (std::find(f.spinning.begin(), f.spinning.end(), s.id) != f.spinning.end())
        SDL_RenderCopyEx(renderer, texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
      else
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
    ++frame;
    benchmark::DoNotOptimize(static_cast<uint32_t*>(target->pixels)[1000]);
  }
};

void ourFrame(benchmark::State& state, int kind) {
  const Frame& f = frameOf(kind);
  OurComposer ours(f);
  // The composer is built before the loop, so only composing is timed.
  for (auto _ : state) ours.compose(f);
  state.counters["shows"] = static_cast<double>(f.shows.size());
}

void sdlSoftwareFrame(benchmark::State& state, int kind) {
  const Frame& f = frameOf(kind);
  SdlComposer sdl(f);
  if (!sdl.ready()) {
    state.SkipWithError("no SDL software renderer");
    return;
  }
  // The timed loop runs first, and a measured comparison of both composers follows.
  for (auto _ : state) sdl.compose(f);

  // Both composers timed in the same run, alternating, for their ratio.
  OurComposer ours(f);
  using Clock = std::chrono::steady_clock;
  // Each round times ours and then SDL back to back and adds the results to separate sums. The
  // averages are in microseconds per frame, so for example 300 and 600 give an ours_per_sdl of
  // 0.5.
  Clock::duration oursTime{}, sdlTime{};
  constexpr int Rounds = 200;
  for (int i = 0; i < Rounds; ++i) {
    auto t0 = Clock::now();
    ours.compose(f);
    auto t1 = Clock::now();
    sdl.compose(f);
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    sdlTime += t2 - t1;
  }
  const double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / Rounds;
  const double sdlUs = std::chrono::duration<double, std::micro>(sdlTime).count() / Rounds;
  state.counters["ours_us"] = oursUs;
  state.counters["sdl_us"] = sdlUs;
  state.counters["ours_per_sdl"] = oursUs / sdlUs;
}

// Kind 0 is the worst frame and kind 1 is the real level.
BENCHMARK_CAPTURE(ourFrame, worst, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sdlSoftwareFrame, worst, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ourFrame, realLevel, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sdlSoftwareFrame, realLevel, 1)->Unit(benchmark::kMicrosecond);

} // namespace
