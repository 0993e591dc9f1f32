#pragma once
// The side panel as the runtime holds it after its builder has run, and the places on it that
// several side panel tests look at.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "art/builders.h"
#include "art/sprites.h"
#include "test_support.h"

namespace zel::side_panel_test {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
  int sum() const { return r + g + b; }
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }
inline Rgb rgbOf(Colour c) { return {colourRed(c), colourGreen(c), colourBlue(c)}; }

constexpr Rgb FrameDark{34, 32, 52}, FrameOrange{210, 125, 44}, FrameBrown{143, 86, 59}, FrameGlint{218, 212, 94};
constexpr Rgb PanelShade{50, 60, 57}, PanelLight{105, 106, 106}, PanelGrey{89, 86, 82}, White{255, 255, 255};

constexpr int Width = 265, Height = 565;
constexpr int slotTop(int slot) { return slot == 9 ? 454 : 15 + 55 * (slot - 1); }

using PixelSet = std::set<std::pair<int, int>>;

class SidePanel : public testing::BuiltOnce<art::buildSidePanel> {
protected:
  static bool plotted(int x, int y) { return rt().spritePixel(sprite::SidePanel, x, y) != 0; }
  static Rgb at(int x, int y) { return rgbOf(rt().spritePixel(sprite::SidePanel, x, y)); }
};

} // namespace zel::side_panel_test
