#pragma once
// The yes/no box of the new-game question, composed in layers: the plate with its frame band, the
// recess inside it, the collars and screw heads at the corners, the question badge and the
// lettering, each drawn over the ones before it.

#include "art/art_data.h"
#include "art/confirm_box/confirm_box_data.h"
#include "art/picture.h"

namespace zel::art::confirm_box {

constexpr Colour paletteColour(char symbol) { return legendColour(data::palette, symbol); }

inline constexpr Colour BoxOutline = paletteColour('O');
inline constexpr Colour BoxBrown = paletteColour('B');
inline constexpr Colour BoxOrange = paletteColour('A');
inline constexpr Colour BoxHighlight = paletteColour('H');
inline constexpr Colour BoxNearBlack = paletteColour('K');
inline constexpr Colour BoxInnerLine = paletteColour('L');
inline constexpr Colour BoxInteriorEdge = paletteColour('E');
inline constexpr Colour BoxInterior = paletteColour('I');
inline constexpr Colour BoxWhite = paletteColour('W');

// Where the four corners (collar and head) stand relative to the top-left one; always moved,
// never mirrored, so the light falls alike on all four.
struct CornerOffset {
  int dx, dy;
};
inline constexpr CornerOffset CornerOffsets[4] = {{0, 0}, {268, 0}, {0, 39}, {268, 39}};

// The plate's outline and its recess, each a run table of whole rows (first row, last row, first x,
// last x) in which the first run listed for a row decides it.
bool inSilhouette(int x, int y);
bool inRecess(int x, int y);

void drawFrameBand(Picture& picture);
void drawBandDots(Picture& picture);
void drawRecess(Picture& picture);
void drawCollars(Picture& picture);
void drawScrewHeads(Picture& picture);
void drawQuestionBadge(Picture& picture);
void drawPrompt(Picture& picture);
void drawAnswers(Picture& picture);

// The whole picture, as the sprite takes it.
Picture composeConfirmBox();

} // namespace zel::art::confirm_box
