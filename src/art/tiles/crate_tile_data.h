#pragma once
// The exact parts of the crate tile: the corner blocks with their cut rims and rivets, the board
// stripes and the anchors of the panel's gradients.

#include <array>

namespace zel::tiles {

struct Rgb {
  int r, g, b;
};
constexpr Rgb NoPixel = {0, 0, 0};

// Rows 0 to 5 of the two upper corner blocks, x 0-4 and x 45-49; the lower blocks mirror them.
constexpr Rgb TopLeftBlock[6][5] = {
    {NoPixel, NoPixel, NoPixel, NoPixel, {89, 52, 23}},
    {NoPixel, NoPixel, NoPixel, {163, 73, 19}, {172, 88, 40}},
    {NoPixel, NoPixel, {166, 70, 18}, {163, 100, 71}, {168, 97, 57}},
    {NoPixel, {166, 75, 20}, {151, 82, 50}, {168, 210, 232}, {141, 132, 131}},
    {{76, 43, 20}, {126, 40, 4}, {157, 83, 39}, {117, 107, 105}, {122, 77, 60}},
    {{116, 33, 1}, {128, 44, 6}, {136, 50, 8}, {142, 56, 10}, {160, 72, 20}},
};
constexpr Rgb TopRightBlock[6][5] = {
    {{113, 58, 24}, NoPixel, NoPixel, NoPixel, NoPixel},
    {{175, 90, 42}, {138, 40, 2}, {123, 66, 27}, NoPixel, NoPixel},
    {{152, 66, 20}, {187, 125, 81}, {150, 70, 25}, {137, 74, 32}, NoPixel},
    {{158, 72, 22}, {153, 160, 164}, {163, 204, 220}, {146, 60, 12}, {63, 29, 2}},
    {{160, 74, 24}, {123, 93, 79}, {118, 102, 98}, {172, 84, 31}, {130, 44, 6}},
    {{165, 80, 28}, {146, 58, 9}, {140, 54, 8}, {134, 49, 6}, {126, 42, 4}},
};

// The flat stripes of the top end board, rows 0 to 4 (the bottom board repeats them mirrored).
constexpr std::array<Rgb, 5> EndBoardStripes = {{{155, 77, 32}, {135, 57, 19}, {106, 22, 0}, {121, 38, 2}, {120, 33, 0}}};
constexpr Rgb EndBoardRow4BraceEnds = {121, 32, 0};
// Each stripe's last pixels towards the corner blocks: x 5, 6, 7 and x 42, 43, 44.
constexpr Rgb EndBoardLeftEnds[5][3] = {
    {{129, 64, 24}, {138, 68, 27}, {147, 73, 30}},
    {{190, 109, 55}, {169, 92, 43}, {148, 68, 27}},
    {{99, 11, 0}, {101, 15, 0}, {104, 19, 0}},
    {{118, 35, 1}, {120, 37, 2}, {121, 38, 2}},
    {{118, 31, 0}, {121, 32, 0}, {121, 32, 0}},
};
constexpr Rgb EndBoardRightEnds[5][3] = {
    {{150, 72, 29}, {143, 65, 25}, {132, 56, 19}},
    {{140, 62, 23}, {154, 75, 32}, {190, 110, 56}},
    {{103, 18, 0}, {98, 14, 0}, {93, 10, 0}},
    {{121, 38, 2}, {120, 36, 1}, {117, 34, 1}},
    {{121, 32, 0}, {121, 32, 0}, {121, 32, 0}},
};
// Row 5, the end board's inner edge.
constexpr Rgb EndBoardEdgeOverBrace = {145, 74, 43};
constexpr Rgb EndBoardEdge = {149, 69, 24};
constexpr Rgb EndBoardEdgeLeftNotch = {146, 62, 11};  // x 12
constexpr Rgb EndBoardEdgeRightNotch = {148, 65, 13}; // x 37
constexpr Rgb EndBoardEdgeCorner = {150, 70, 30};     // x 5, between corner block and brace end

// Side board columns from the tile's edge inwards: left x 0-4, right x 49-45.
constexpr std::array<Rgb, 5> LeftSideColumns = {{{110, 29, 0}, {122, 39, 2}, {132, 46, 4}, {139, 51, 4}, {156, 68, 15}}};
constexpr std::array<Rgb, 5> RightSideColumns = {{{122, 38, 2}, {133, 47, 5}, {138, 52, 6}, {144, 55, 5}, {168, 86, 31}}};
// Row 6, where the side boards meet the end boards, x 0-4 and x 45-49.
constexpr std::array<Rgb, 10> SideBoardJoinRow = {{{122, 40, 5}, {148, 61, 20}, {132, 45, 1}, {146, 57, 4}, {166, 75, 14},
                                                   {177, 103, 54}, {150, 58, 1}, {141, 55, 6}, {128, 41, 0}, {152, 70, 26}}};
// Rows 7 to 9: the outer columns lighten towards the ends, the inner right column is lighter.
constexpr std::array<Rgb, 3> LeftOuterNearEnd = {{{123, 42, 7}, {118, 36, 4}, {114, 32, 2}}};
constexpr std::array<Rgb, 3> RightOuterNearEnd = {{{140, 57, 16}, {132, 49, 10}, {127, 43, 5}}};
constexpr Rgb RightInnerNearEnd = {169, 92, 42};

// The lip, row 6.
constexpr std::array<Rgb, 6> LipCreamLeft = {{{202, 197, 190}, {202, 193, 183}, {201, 190, 179}, {201, 189, 177}, {201, 188, 175}, {201, 188, 175}}}; // x 6-11
constexpr std::array<Rgb, 6> LipCreamRight = {{{201, 188, 175}, {201, 188, 175}, {201, 189, 177}, {201, 190, 178}, {201, 191, 180}, {199, 185, 170}}}; // x 38-43
constexpr Rgb LipCreamCorner = {199, 184, 168}; // x 44
constexpr Rgb LipHighlightLeft = {208, 147, 76};  // x 13
constexpr Rgb LipHighlightPeak = {228, 170, 102}; // x 26
constexpr Rgb LipHighlightAt25 = {227, 168, 100};
constexpr Rgb LipHighlightRight = {214, 150, 78}; // x 36
// Columns 5 and 44: over the brace ends (rows 7-10) and along the fields (row 11 to the middle).
constexpr std::array<Rgb, 4> LeftLipOverBrace = {{{188, 138, 102}, {188, 136, 98}, {187, 133, 94}, {187, 131, 90}}};
constexpr std::array<Rgb, 4> RightLipOverBrace = {{{193, 166, 147}, {193, 160, 135}, {192, 155, 124}, {192, 151, 116}}};
constexpr Rgb LeftLipEnd = {186, 114, 58}, LeftLipMiddle = {181, 111, 53};
constexpr Rgb RightLipEnd = {192, 129, 70}, RightLipMiddle = {184, 122, 65};

// The brace across an arm.
constexpr std::array<Rgb, 6> BraceBodyColours = {{{189, 163, 146}, {189, 162, 145}, {188, 162, 144}, {189, 163, 145}, {190, 163, 146}, {188, 161, 144}}};
constexpr std::array<int, 6> BraceBodyPixels = {114, 76, 70, 32, 30, 26}; // over both halves
// The rest of the body: near shades, none of them common.
constexpr std::array<Rgb, 16> BraceBodyShades = {{{190, 164, 147}, {188, 163, 146}, {189, 164, 146}, {190, 162, 145},
                                                  {188, 162, 145}, {189, 161, 144}, {190, 164, 146}, {188, 163, 145},
                                                  {189, 164, 147}, {187, 162, 145}, {190, 163, 147}, {188, 161, 143},
                                                  {189, 162, 146}, {191, 164, 147}, {187, 161, 144}, {190, 162, 146}}};
constexpr Rgb BraceBodyByLeftLip = {191, 174, 163}, BraceBodyByRightLip = {190, 166, 152};
constexpr Rgb BraceRim = {188, 166, 153};
constexpr Rgb BraceEdgeBySideField = {189, 154, 127};
constexpr Rgb BraceEdgeByEndField = {188, 159, 139};

// Top and bottom fields: brightest at the middle of the lip, falling evenly to the ends and apex.
constexpr Rgb EndFieldBright = {210, 146, 84}, EndFieldFar = {200, 137, 76};
constexpr Rgb EndFieldShadowEnds = {196, 127, 62}, EndFieldShadowMiddle = {202, 135, 69};
constexpr Rgb EndFieldShadowBlend = {198, 140, 85};
// Left and right fields: darkest at the middle of the lip, rising evenly to the ends and apex.
constexpr Rgb LeftFieldDark = {178, 119, 61}, LeftFieldFar = {185, 125, 66}, LeftFieldApex = {186, 124, 65};
constexpr Rgb RightFieldDark = {179, 118, 60}, RightFieldFar = {187, 125, 66}, RightFieldApex = {188, 125, 66};
constexpr Rgb SideFieldShadowDeep = {186, 115, 41}, SideFieldShadowAtLip = {185, 123, 61};
constexpr Rgb SideFieldShadowNearApex = {187, 121, 60};

} // namespace zel::tiles
