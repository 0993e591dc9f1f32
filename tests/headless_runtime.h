#pragma once
// A runtime on the headless host, for tests of the artwork and the platform that need no game.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/headless_host.h"
#include "platform/runtime.h"

namespace zel::testing {

struct HeadlessRuntime {
  explicit HeadlessRuntime(uint64_t seed = 1) : host(seed), rt(host) {}
  HeadlessHost host;
  Runtime rt;
};

// A suite whose tests read the sprites that `build` made: it runs once for the whole suite.
template <void (*build)(Runtime&)> class BuiltOnce : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    built_ = new HeadlessRuntime(1);
    build(built_->rt);
  }
  static void TearDownTestSuite() {
    delete built_;
    built_ = nullptr;
  }
  static const Runtime& rt() { return built_->rt; }

private:
  static inline HeadlessRuntime* built_ = nullptr;
};

// An opaque sprite of one colour.
inline void solidSprite(Runtime& rt, SpriteId id, int width, int height, Colour colour) {
  rt.createSprite(id, width, height);
  rt.startSpriteDrawing(rt.getSpriteDrawingTarget(id));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rt.plotPixelColour(x, y, colour);
  rt.finishSpriteDrawing();
}

} // namespace zel::testing
