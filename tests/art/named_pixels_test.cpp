// Every pixel that an artwork table names keeps exactly its colour in the finished sprite, where
// the picture is placed: no recipe, grain or later element may paint over a named pixel. So does
// every pixel of a stated line, a colour named across a run of columns.

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "art/builders.h"
#include "art/confirm_box/confirm_box_parts.h"
#include "art/confirm_box/confirm_box_data.h"
#include "art/figure/figure_data.h"
#include "art/icons/icons_data.h"
#include "art/sayings/sayings_data.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_data.h"
#include "art/sprites.h"
#include "art/status_bar/status_bar_data.h"
#include "art/ticker/ticker_data.h"
#include "art/tiles/tiles_data.h"
#include "headless_runtime.h"
#include "model/commands.h"

namespace zel {
namespace {

// A placement of a table's picture within its sprite: each named pixel (x, y) is looked up at
// (left + x, top + y).
struct Offset {
  int left, top;
};

// One artwork table to check. Its pixels are looked up in `sprite` once per placement, and `name`
// tags any failure through SCOPED_TRACE.
struct NamedTable {
  const char* name;
  std::span<const art::NamedPixel> pixels;
  SpriteId sprite;
  // Entries given with only three fields keep this single unshifted placement. A list that comes
  // out empty fails the ASSERT in expectHeld instead of passing with nothing checked.
  std::vector<Offset> placements = {{0, 0}};
};

// The tops of the side panel slots whose command matches `wanted`.
template <class Pred> std::vector<Offset> slotsWhere(Pred wanted) {
  // Walks Commands in order, and each command the predicate accepts adds one placement at its
  // slot's top. Only the vertical position varies, since every slot is given left edge 0.
  std::vector<Offset> tops;
  for (const Command& c : Commands)
    if (wanted(c)) tops.push_back({0, art::side_panel::slotTop(commandSlot(c.id))});
  return tops;
}
// For example, every command whose icon is SaveDisk yields one placement, so the disk tables are
// checked in each such slot.
std::vector<Offset> slotsWithIcon(CommandIcon icon) {
  return slotsWhere([icon](const Command& c) { return c.icon == icon; });
}
// One placement per entry of Commands, so tables drawn on every button are checked in every slot.
std::vector<Offset> everySlot() {
  return slotsWhere([](const Command&) { return true; });
}

namespace sp = art::side_panel::data;
namespace cb = art::confirm_box::data;
namespace ic = art::icons::data;
namespace sb = art::status_bar::data;
namespace sy = art::sayings::data;
namespace tk = art::ticker::data;
namespace ti = art::tiles::data;
namespace fg = art::figure::data;

// The collar joins are given in the top-left collar's places and shifted to their corner.
Offset corner(int n) { return {art::confirm_box::CornerOffsets[n].dx, art::confirm_box::CornerOffsets[n].dy}; }

// Every `pixels` table that names places in a sprite; orange_link is a block pattern the logo
// repeats, not places, and the hearts' tables are colour ramps.
std::vector<NamedTable> namedTables() {
  // The top-left collar join keeps the default placement. The other three joins replace it with
  // the single offset of their corner. The twelve figure frames map frame n to
  // figureFrameSprite(n).
  return {
      {"coin_stated", sp::coin_stated, sprite::SidePanel, slotsWithIcon(CommandIcon::CostBadge)},
      // The ESC cap names its own lightened pixels over the plain cap's.
      {"keycap_stated", sp::keycap_stated, sprite::SidePanel, slotsWhere([](const Command& c) { return c.legend != "ESC"; })},
      {"button_glints", sp::button_glints, sprite::SidePanel, everySlot()},
      {"frame_glints", sp::frame_glints, sprite::SidePanel},
      {"esc_lightened", sp::esc_lightened, sprite::SidePanel, slotsWhere([](const Command& c) { return c.legend == "ESC"; })},
      {"arrow_stated", sp::arrow_stated, sprite::SidePanel, slotsWithIcon(CommandIcon::BackArrow)},
      {"music_stated", sp::music_stated, sprite::SidePanel, slotsWithIcon(CommandIcon::MusicNote)},
      {"speaker_stated", sp::speaker_stated, sprite::SidePanel, slotsWithIcon(CommandIcon::Loudspeaker)},
      {"triangle_stated", sp::triangle_stated, sprite::SidePanel, slotsWithIcon(CommandIcon::WarningTriangle)},
      {"disk_stated", sp::disk_stated, sprite::SidePanel, slotsWithIcon(CommandIcon::SaveDisk)},
      {"logo_accents", tk::logo_accents, sprite::MakerLogo},
      {"ground_tints", ic::ground_tints, sprite::KeyMarker},
      {"outline_pixels", ic::outline_pixels, sprite::KeyMarker},
      {"rim_light_pixels", ic::rim_light_pixels, sprite::KeyMarker},
      {"rim_darkest_pixels", ic::rim_darkest_pixels, sprite::KeyMarker},
      {"body_pixels", ic::body_pixels, sprite::KeyMarker},
      {"highlight_arc", ic::highlight_arc, sprite::KeyMarker},
      {"highlight_pixels", ic::highlight_pixels, sprite::KeyMarker},
      {"rim_pixels", ic::rim_pixels, sprite::CrossIcon},
      {"disc_pixels", ic::disc_pixels, sprite::CrossIcon},
      {"x_white_pixels", ic::x_white_pixels, sprite::CrossIcon},
      {"x_stroke_pixels", ic::x_stroke_pixels, sprite::CrossIcon},
      {"x_fringe_pixels", ic::x_fringe_pixels, sprite::CrossIcon},
      {"band_outer_edge", cb::band_outer_edge, sprite::ConfirmBox},
      {"band_inner_steps", cb::band_inner_steps, sprite::ConfirmBox},
      {"band_corner_steps", cb::band_corner_steps, sprite::ConfirmBox},
      {"recess_steps", cb::recess_steps, sprite::ConfirmBox},
      {"recess_band_cut", cb::recess_band_cut, sprite::ConfirmBox},
      {"badge_ring_greys", cb::badge_ring_greys, sprite::ConfirmBox},
      {"badge_near_black", cb::badge_near_black, sprite::ConfirmBox},
      {"badge_named", cb::badge_named, sprite::ConfirmBox},
      {"question_shadow", cb::question_shadow, sprite::ConfirmBox},
      {"band_dots", cb::band_dots, sprite::ConfirmBox},
      {"collar_join_top_left", cb::collar_join_top_left, sprite::ConfirmBox},
      {"collar_join_top_right", cb::collar_join_top_right, sprite::ConfirmBox, {corner(1)}},
      {"collar_join_bottom_left", cb::collar_join_bottom_left, sprite::ConfirmBox, {corner(2)}},
      {"collar_join_bottom_right", cb::collar_join_bottom_right, sprite::ConfirmBox, {corner(3)}},
      {"top_left_corner", sb::top_left_corner, sprite::StatusBar},
      {"top_right_corner", sb::top_right_corner, sprite::StatusBar},
      {"bottom_left_corner", sb::bottom_left_corner, sprite::StatusBar},
      {"bottom_right_corner", sb::bottom_right_corner, sprite::StatusBar},
      {"top_glint_run", sb::top_glint_run, sprite::StatusBar},
      {"bottom_glint_run", sb::bottom_glint_run, sprite::StatusBar},
      {"telling_pixels", sb::telling_pixels, sprite::StatusBar},
      {"coin_colours", sb::coin_colours, sprite::StatusBar},
      {"chess_named", sy::chess_named, sprite::ChessPicture},
      {"check_stroke", sy::check_stroke, sprite::CheckIcon},
      {"check_highlight", sy::check_highlight, sprite::CheckIcon},
      {"check_rim_dark", sy::check_rim_dark, sprite::CheckIcon},
      {"crate_corner_blocks", ti::crate_corner_blocks, sprite::CrateTile},
      {"crate_end_board_pixels", ti::crate_end_board_pixels, sprite::CrateTile},
      {"crate_side_board_pixels", ti::crate_side_board_pixels, sprite::CrateTile},
      {"crate_lip_pixels", ti::crate_lip_pixels, sprite::CrateTile},
      {"crate_brace_by_lip", ti::crate_brace_by_lip, sprite::CrateTile},
      {"crate_field_pixels", ti::crate_field_pixels, sprite::CrateTile},
      {"wall_named_pixels", ti::wall_named_pixels, sprite::WallTile},
      {"target_edge_pixels", ti::target_edge_pixels, sprite::TargetTile},
      {"target_screw_pixels", ti::target_screw_pixels, sprite::TargetTile},
      {"target_front_pixels", ti::target_front_pixels, sprite::TargetTile},
      {"target_clover_stem", ti::target_clover_stem, sprite::TargetTile},
      {"target_clover_halo", ti::target_clover_halo, sprite::TargetTile},
      {"target_stem_end", ti::target_stem_end, sprite::TargetTile},
      {"frame1_named", fg::frame1_named, sprite::figureFrameSprite(1)},
      {"frame2_named", fg::frame2_named, sprite::figureFrameSprite(2)},
      {"frame3_named", fg::frame3_named, sprite::figureFrameSprite(3)},
      {"frame4_named", fg::frame4_named, sprite::figureFrameSprite(4)},
      {"frame5_named", fg::frame5_named, sprite::figureFrameSprite(5)},
      {"frame6_named", fg::frame6_named, sprite::figureFrameSprite(6)},
      {"frame7_named", fg::frame7_named, sprite::figureFrameSprite(7)},
      {"frame8_named", fg::frame8_named, sprite::figureFrameSprite(8)},
      {"frame9_named", fg::frame9_named, sprite::figureFrameSprite(9)},
      {"frame10_named", fg::frame10_named, sprite::figureFrameSprite(10)},
      {"frame11_named", fg::frame11_named, sprite::figureFrameSprite(11)},
      {"frame12_named", fg::frame12_named, sprite::figureFrameSprite(12)},
  };
}

// The tables of stated lines: rows of first column, last column, row, red, green, blue.
struct LineTable {
  const char* name;
  // A reference, so the entry refers to the table instead of holding a copy of it.
  const art::NumberTable& lines;
  SpriteId sprite;
  // Unlike NamedTable there is no default here, so each entry must list its placements.
  std::vector<Offset> placements;
};

// The list holds one table, checked in every slot whose command shows the save-disk icon.
std::vector<LineTable> lineTables() {
  return {
      {"disk_stated_lines", sp::disk_stated_lines, sprite::SidePanel, slotsWithIcon(CommandIcon::SaveDisk)},
  };
}

// Every pixel of every line, as named pixels.
std::vector<art::NamedPixel> pixelsOfLines(const art::NumberTable& lines) {
  // Each row expands to (last − first + 1) pixels on one row, all of one colour. For example, a
  // row {3, 6, 10, r, g, b} gives pixels at x 3, 4, 5 and 6 on row 10. A row with first greater
  // than last gives none, which the line test rules out beforehand.
  std::vector<art::NamedPixel> pixels;
  for (int r = 0; r < lines.rows(); ++r)
    for (int x = lines.at(r, 0); x <= lines.at(r, 1); ++x)
      pixels.push_back({x, lines.at(r, 2), packColour(lines.at(r, 3), lines.at(r, 4), lines.at(r, 5))});
  return pixels;
}

// Formats a colour as "(r, g, b)" so failure messages show built and named colours side by side.
std::string rgb(Colour c) {
  std::ostringstream os;
  os << "(" << colourRed(c) << ", " << colourGreen(c) << ", " << colourBlue(c) << ")";
  return os.str();
}

// Tests read the finished sprites through rt(), supplied by the BuiltOnce base parameterised on
// art::buildArtwork.
class NamedPixels : public testing::BuiltOnce<art::buildArtwork> {
protected:
  // Checks each pixel at each placement; reports the first few that differ.
  static void expectHeld(SpriteId sprite, const std::vector<Offset>& placements, std::span<const art::NamedPixel> pixels) {
    // With no placements or no pixels the loops below would check nothing and pass, so both must
    // be non-empty.
    ASSERT_FALSE(placements.empty());
    ASSERT_FALSE(pixels.empty());
    // Counts every mismatch but reports only the first five one by one, so a shifted table does
    // not flood the log. The final EXPECT_EQ still fails and shows the full count.
    int wrong = 0;
    for (const Offset& at : placements)
      for (const art::NamedPixel& p : pixels) {
        const Colour built = rt().spritePixel(sprite, at.left + p.x, at.top + p.y);
        if (built == p.colour) continue;
        if (++wrong <= 5)
          ADD_FAILURE() << "(" << p.x << ", " << p.y << ") at offset (" << at.left << ", " << at.top << ") is " << rgb(built)
                        << ", named " << rgb(p.colour);
      }
    EXPECT_EQ(wrong, 0);
  }
};

// An ASSERT failing inside expectHeld returns only from expectHeld, so the loop goes on to check
// the remaining tables.
TEST_F(NamedPixels, EveryNamedPixelHoldsItsColourWhereItsPictureIsPlaced) {
  for (const NamedTable& table : namedTables()) {
    SCOPED_TRACE(table.name);
    expectHeld(table.sprite, table.placements, table.pixels);
  }
}

TEST_F(NamedPixels, EveryStatedLineHoldsItsColourAcrossItsRunWhereItsPictureIsPlaced) {
  for (const LineTable& table : lineTables()) {
    SCOPED_TRACE(table.name);
    // A reversed row would expand to no pixels and pass without being checked, so it fails here
    // instead. An ASSERT in the test body also stops the remaining tables.
    for (int r = 0; r < table.lines.rows(); ++r) ASSERT_LE(table.lines.at(r, 0), table.lines.at(r, 1)) << "line " << r;
    expectHeld(table.sprite, table.placements, pixelsOfLines(table.lines));
  }
}

} // namespace
} // namespace zel
