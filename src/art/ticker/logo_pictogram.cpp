#include "art/art_data.h"
#include "art/ticker/ticker_data.h"
#include "art/ticker/maker_logo_parts.h"

namespace zel::art::ticker {

namespace {

constexpr int BlockSize = 2;

const CharMap& nodeMap(int kind) {
  switch (kind) {
  case 1: return data::orange_node_1;
  case 2: return data::orange_node_2;
  case 3: return data::orange_node_3;
  default: return data::cyan_node;
  }
}

// One 2 by 2 link block. Orange shows a lighter line along the link's diagonal.
void drawLinkBlock(Picture& picture, int family, int left, int top, int rowStep) {
  const Colour cyan = data::cyan_node.colour(0, 0);
  const Colour along = data::orange_link[0].colour, across = data::orange_link[1].colour;
  for (int dy = 0; dy < BlockSize; ++dy)
    for (int dx = 0; dx < BlockSize; ++dx) {
      // A falling link runs from top left to bottom right, a climbing one from bottom left.
      const bool onDiagonal = rowStep > 0 ? dx == dy : dx != dy;
      picture.set(left + dx, top + dy, family == 0 ? cyan : (onDiagonal ? along : across));
    }
}

} // namespace

void drawPictogram(Picture& picture) {
  for (int r = 0; r < data::logo_nodes.rows(); ++r)
    paintMap(picture, nodeMap(data::logo_nodes.at(r, 0)), data::logo_nodes.at(r, 1), data::logo_nodes.at(r, 2));
  for (int r = 0; r < data::logo_links.rows(); ++r) {
    const auto link = data::logo_links.row(r);
    for (int b = 0; b < link[3]; ++b)
      drawLinkBlock(picture, link[0], link[1] + b * BlockSize, link[2] + b * link[4], link[4]);
  }
  setNamedPixels(picture, data::logo_accents);
}

} // namespace zel::art::ticker
