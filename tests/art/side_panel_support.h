#pragma once
// The side panel as the runtime holds it after its builder has run, and the places on it that
// several side panel tests look at.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "art/builders.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"
#include "art/sprites.h"
#include "headless_runtime.h"

namespace zel::side_panel_test {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
  int sum() const { return r + g + b; }
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }
constexpr Rgb rgbOf(Colour c) { return {colourRed(c), colourGreen(c), colourBlue(c)}; }

// The panel's own palette, by the names the tests speak of.
using art::side_panel::paletteColour;
constexpr Rgb FrameDark = rgbOf(paletteColour('D')), FrameOrange = rgbOf(paletteColour('O'));
constexpr Rgb FrameBrown = rgbOf(paletteColour('B')), FrameGlint = rgbOf(paletteColour('Y'));
constexpr Rgb PanelShade = rgbOf(paletteColour('H')), PanelLight = rgbOf(paletteColour('L'));
constexpr Rgb PanelGrey = rgbOf(paletteColour('G')), White = rgbOf(paletteColour('W'));

constexpr int Width = 265, Height = 565;
using art::side_panel::slotTop;

using PixelSet = std::set<std::pair<int, int>>;

class SidePanel : public testing::BuiltOnce<art::buildSidePanel> {
protected:
  static bool plotted(int x, int y) { return rt().spritePixel(sprite::SidePanel, x, y) != 0; }
  static Rgb at(int x, int y) { return rgbOf(rt().spritePixel(sprite::SidePanel, x, y)); }
};

} // namespace zel::side_panel_test
