#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/move_rules.h"
#include "board_game.h"
#include "art/sprites.h"

namespace zel {
namespace {

using testing::BoardGame;
using testing::CrateColour;
using testing::CrateOnTargetColour;
using testing::figureColour;
using testing::TargetColour;
using testing::WallColour;

constexpr Colour Background = packColour(7, 0, 28);

int cellLeft(int x) { return (x - 1) * 51; }
int cellTop(int y) { return (y - 1) * 51; }

struct Seen {
  int frame, left, top;
};

// The figure stand-ins are solid squares of one colour per frame: find the one on the board.
std::optional<Seen> findFigure(const Runtime& rt) {
  for (int y = 0; y < 561; ++y)
    for (int x = 0; x < 816; ++x) {
      const Colour c = rt.screenPixel(x, y);
      for (int f = 1; f <= 12; ++f)
        if (c == figureColour(f)) return Seen{f, x, y};
    }
  return std::nullopt;
}

// Play one frame with the stand-in artwork in place.
struct DrawnGame : BoardGame {
  explicit DrawnGame(const std::vector<std::string>& rows) : BoardGame(rows) { testing::makeStandInSprites(rt); }
};

// A room with floor around the player, who stands on a target at (8, 6).
const std::vector<std::string> TargetRoom = {
    "################",
    "#              #",
    "#              #",
    "#              #",
    "#              #",
    "#      +       #",
    "#              #",
    "#              #",
    "#              #",
    "#              #",
    "################",
};

TEST(BoardDrawing, TheStillBoardShowsEachCellCodeAtItsCorner) {
  struct Row {
    char cell;
    std::optional<Colour> colour; // none: the background shows
  };
  const Row rows[] = {{'#', WallColour},          {'$', CrateColour}, {'.', TargetColour},
                      {'*', CrateOnTargetColour}, {'@', figureColour(4)}, {' ', std::nullopt}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(1, r.cell));
    // The cell under test at (5, 3); the player elsewhere unless it is the cell under test.
    std::vector<std::string> room = {"", "", std::string("    ") + r.cell, "", "", "", "", "", "", "", "  . "};
    if (r.cell != '@') room[9] = " @";
    DrawnGame g(room);
    g.rt.clearFrame(Background);
    drawBoard(g.game);
    for (auto [dx, dy] : {std::pair{0, 0}, {49, 0}, {0, 49}, {49, 49}, {25, 25}})
      EXPECT_EQ(g.rt.screenPixel(cellLeft(5) + dx, cellTop(3) + dy), r.colour.value_or(Background));
    // The 1-pixel gap to the next cell stays clear.
    EXPECT_EQ(g.rt.screenPixel(cellLeft(5) + 50, cellTop(3) + 25), Background);
  }
}

TEST(BoardDrawing, CodeSixAndTheBorderShowNothing) {
  DrawnGame g({"  . ", " @"});
  g.s().board[4][4] = 6;
  g.s().board[0][3] = CellWall; // the border is never drawn, whatever it holds
  g.rt.clearFrame(Background);
  drawBoard(g.game);
  EXPECT_EQ(g.rt.screenPixel(cellLeft(4) + 25, cellTop(4) + 25), Background);
  EXPECT_EQ(g.rt.screenPixel(0, cellTop(3) + 25), Background);
}

TEST(BoardDrawing, APlayerOnATargetStandsOverTheTargetTile) {
  DrawnGame g(TargetRoom);
  // A figure with a transparent middle lets the tile beneath show.
  g.rt.startSpriteDrawing(sprite::figureFrameSprite(4));
  g.rt.plotPixelColour(25, 25, 0);
  g.rt.finishSpriteDrawing();
  g.rt.clearFrame(Background);
  drawBoard(g.game);
  EXPECT_EQ(g.rt.screenPixel(cellLeft(8) + 25, cellTop(6) + 25), TargetColour);
  EXPECT_EQ(g.rt.screenPixel(cellLeft(8) + 5, cellTop(6) + 5), figureColour(4));
}

TEST(BoardDrawing, TheStillBoardIsDrawnAtItsIntensities) {
  DrawnGame g({"  #", "  @", "  ."});
  g.s().boardIntensity = 119;
  g.s().playerIntensity = 45;
  g.rt.clearFrame(Background);
  drawBoard(g.game);
  const Colour wall = g.rt.screenPixel(cellLeft(3) + 10, cellTop(1) + 10);
  const Colour figure = g.rt.screenPixel(cellLeft(3) + 10, cellTop(2) + 10);
  // The same sprites shown by hand at those opacities over the same background.
  g.rt.clearFrame(Background);
  g.rt.showSprite(sprite::WallTile, 0, 0, 119);
  g.rt.showSprite(sprite::figureFrameSprite(4), 100, 0, 45);
  EXPECT_EQ(wall, g.rt.screenPixel(10, 10));
  EXPECT_EQ(figure, g.rt.screenPixel(110, 10));
  EXPECT_NE(wall, WallColour);
  EXPECT_NE(figure, figureColour(4));
}

// The figure's sprite and offset in each of the 18 animated frames of a move.
struct Step {
  int offset;
  int frameAboveStanding; // 0 standing, 1 first step, 2 second step
};
std::vector<Step> expectedTimeline() {
  std::vector<Step> t;
  for (int k = 1; k <= 18; ++k) t.push_back({k <= 17 ? 3 * k : 51, k <= 2 ? 0 : k <= 10 ? 1 : k <= 17 ? 2 : 0});
  return t;
}

TEST(BoardDrawing, AMoveSlidesTheFigureThroughItsWalkingFrames) {
  const int keys[] = {key::Right, key::Left, key::Up, key::Down};
  const std::vector<Step> timeline = expectedTimeline();
  for (int d = 0; d < DirectionCount; ++d) {
    SCOPED_TRACE("direction " + std::to_string(d));
    DrawnGame g(TargetRoom);
    g.s().boardIntensity = 119; // a move is drawn at full opacity whatever these hold
    g.s().playerIntensity = 119;
    const int standing = 1 + 3 * d;
    const int dx = directionDx(d), dy = directionDy(d);
    g.holdDuringNextFrame({keys[d]});
    g.frame();
    ASSERT_EQ(g.s().moveState % 2, 1);
    EXPECT_EQ(g.s().playerFrame, 4) << "the start does not turn the figure";
    for (int k = 1; k <= 18; ++k) {
      SCOPED_TRACE("animated frame " + std::to_string(k));
      g.frame();
      const std::optional<Seen> seen = findFigure(g.rt);
      ASSERT_TRUE(seen.has_value());
      const Step& e = timeline[static_cast<size_t>(k - 1)];
      EXPECT_EQ(seen->frame, standing + e.frameAboveStanding);
      EXPECT_EQ(seen->left, cellLeft(8) + dx * e.offset);
      EXPECT_EQ(seen->top, cellTop(6) + dy * e.offset);
      // The target it leaves stays in place: its far corner from the motion is still visible.
      const int cornerX = cellLeft(8) + (dx > 0 ? 0 : 49), cornerY = cellTop(6) + (dy > 0 ? 0 : 49);
      EXPECT_EQ(g.rt.screenPixel(cornerX, cornerY), TargetColour);
    }
    // The commit ran after frame 18: the next frame is still and faces the new way.
    EXPECT_EQ(g.s().moveState, 0);
    // The fade went on during the move; the still board shows the figure at its intensity again.
    EXPECT_EQ(g.s().playerIntensity, 119 + 2 * 19);
    g.s().playerIntensity = 255;
    g.frame();
    const std::optional<Seen> still = findFigure(g.rt);
    ASSERT_TRUE(still.has_value());
    EXPECT_EQ(still->frame, standing);
    EXPECT_EQ(still->left, cellLeft(8 + dx));
    EXPECT_EQ(still->top, cellTop(6 + dy));
  }
}

TEST(BoardDrawing, PiecesAreDrawnOverTheCellsTheyMoveInto) {
  // The player walks onto a target, or pushes a crate onto one; the pieces must cover the
  // target in every direction.
  const int keys[] = {key::Right, key::Left, key::Up, key::Down};
  for (bool push : {false, true}) {
    for (int d = 0; d < DirectionCount; ++d) {
      SCOPED_TRACE(std::string(push ? "push" : "walk") + ", direction " + std::to_string(d));
      DrawnGame g({"", "", "", "", "", "", "", "", "", "", ". "});
      const int dx = directionDx(d), dy = directionDy(d);
      const int px = 8, py = 6;
      g.s().board[px][py] = CellPlayer;
      g.s().playerX = px;
      g.s().playerY = py;
      if (push) g.s().board[px + dx][py + dy] = CellCrate;
      const int tx = px + (push ? 2 : 1) * dx, ty = py + (push ? 2 : 1) * dy;
      g.s().board[tx][ty] = CellTarget;
      g.holdDuringNextFrame({keys[d]});
      g.frames(11); // the start and animated frames 1 to 10: 30 pixels along
      ASSERT_EQ(g.s().stepOffset, 30);
      const Colour mover = push ? CrateColour : figureColour(1 + 3 * d + 1);
      // 10 pixels into the target cell on the near side lies under the moving piece; the far
      // side does not.
      const int nearX = cellLeft(tx) + (dx > 0 ? 10 : dx < 0 ? 39 : 25);
      const int nearY = cellTop(ty) + (dy > 0 ? 10 : dy < 0 ? 39 : 25);
      const int farX = cellLeft(tx) + (dx > 0 ? 45 : dx < 0 ? 4 : 25);
      const int farY = cellTop(ty) + (dy > 0 ? 45 : dy < 0 ? 4 : 25);
      EXPECT_EQ(g.rt.screenPixel(nearX, nearY), mover);
      EXPECT_EQ(g.rt.screenPixel(farX, farY), TargetColour);
      g.frames(8);
      g.frame(); // still again
      EXPECT_EQ(g.rt.screenPixel(cellLeft(tx) + 25, cellTop(ty) + 25),
                push ? CrateOnTargetColour : figureColour(1 + 3 * d));
    }
  }
}

TEST(BoardDrawing, ACrateLeavingATargetSlidesAsItsOwnTile) {
  DrawnGame g({"", " @* . ", "", "", "", "", "", "", "", "", ""});
  g.holdDuringNextFrame({key::Right});
  g.frames(2); // the start and animated frame 1: 3 pixels along
  // The crate slides as a crate on a target, and no target is left behind in its cell: the
  // column between the figure's right edge and the crate's left edge shows neither.
  EXPECT_EQ(g.rt.screenPixel(cellLeft(3) + 3, cellTop(2) + 25), CrateOnTargetColour);
  const Colour gap = g.rt.screenPixel(cellLeft(3) + 2, cellTop(2) + 25);
  EXPECT_NE(gap, TargetColour);
  EXPECT_NE(gap, CrateOnTargetColour);
  g.frames(17);
  g.frame();
  EXPECT_EQ(g.rt.screenPixel(cellLeft(4) + 25, cellTop(2) + 25), CrateColour);
  EXPECT_EQ(g.s().board[3][2], CellPlayerOnTarget);
}

TEST(BoardDrawing, TheTileSpinTurnsWallsTargetsAndCrates) {
  testing::HeadlessGame g;
  testing::makeStandInSprites(g.rt);
  g.s().spinCountdown = 90;
  g.rt.setSpriteAngle(sprite::CrateOnTargetTile, 7, 0); // a crate on a target and the figure are never turned
  g.rt.setSpriteAngle(sprite::figureFrameSprite(1), 3, 0);
  double crate = 0;
  for (int k = 1; k <= 90; ++k) {
    applyTileSpin(g.game);
    crate += 91 - k;
    EXPECT_EQ(g.rt.sprite(sprite::WallTile)->angle, 91 - k);
    EXPECT_EQ(g.rt.sprite(sprite::TargetTile)->angle, 91 - k);
    EXPECT_EQ(g.rt.sprite(sprite::CrateTile)->angle, crate);
    EXPECT_EQ(g.s().spinCountdown, 90 - k);
  }
  EXPECT_EQ(g.rt.sprite(sprite::CrateTile)->angle, 4095);
  for (int k = 0; k < 3; ++k) {
    applyTileSpin(g.game);
    EXPECT_EQ(g.rt.sprite(sprite::WallTile)->angle, 0);
    EXPECT_EQ(g.rt.sprite(sprite::CrateTile)->angle, 0);
    EXPECT_EQ(g.rt.sprite(sprite::TargetTile)->angle, 0);
    EXPECT_EQ(g.s().spinCountdown, 0);
  }
  EXPECT_EQ(g.rt.sprite(sprite::CrateOnTargetTile)->angle, 7);
  EXPECT_EQ(g.rt.sprite(sprite::FirstFigureFrame)->angle, 3);
}

TEST(BoardDrawing, ASpinStartedOverGoesOnFromTheCratesAngle) {
  testing::HeadlessGame g;
  testing::makeStandInSprites(g.rt);
  g.s().spinCountdown = 90;
  for (int k = 0; k < 10; ++k) applyTileSpin(g.game); // 90 + 89 + ... + 81
  EXPECT_EQ(g.rt.sprite(sprite::CrateTile)->angle, 855);
  g.s().spinCountdown = 90;
  applyTileSpin(g.game);
  EXPECT_EQ(g.rt.sprite(sprite::CrateTile)->angle, 945);
  EXPECT_EQ(g.rt.sprite(sprite::WallTile)->angle, 90);
}

TEST(BoardDrawing, TheFigureFadesInByTwoAndHoldsWhileTheQuestionIsOpen) {
  struct Row {
    uint8_t from;
    int framesToFull;
  };
  for (const Row& r : {Row{1, 127}, Row{119, 68}}) {
    testing::HeadlessGame g;
    g.s().playerIntensity = r.from;
    int frames = 0;
    while (g.s().playerIntensity < 255 && frames < 300) {
      const int before = g.s().playerIntensity;
      advanceFigureFade(g.game);
      ++frames;
      EXPECT_EQ(g.s().playerIntensity, before + 2);
    }
    EXPECT_EQ(frames, r.framesToFull);
    advanceFigureFade(g.game);
    EXPECT_EQ(g.s().playerIntensity, 255);
  }
  testing::HeadlessGame g;
  g.s().playerIntensity = 119;
  g.s().confirmOpen = 1;
  for (int k = 0; k < 5; ++k) advanceFigureFade(g.game);
  EXPECT_EQ(g.s().playerIntensity, 119);
}

TEST(BoardDrawing, ANewLevelsFigureFadesInFacingLeft) {
  DrawnGame g(TargetRoom);
  g.s().playerIntensity = 1;
  g.s().playerFrame = 4;
  g.frame();
  // Drawn at 1, then raised to 3 at the end of the frame.
  EXPECT_EQ(g.s().playerIntensity, 3);
  const Colour first = g.rt.screenPixel(cellLeft(8) + 10, cellTop(6) + 10);
  g.rt.clearFrame(Background);
  g.rt.showSprite(sprite::TargetTile, 0, 0, 255);
  g.rt.showSprite(sprite::figureFrameSprite(4), 0, 0, 1);
  EXPECT_EQ(first, g.rt.screenPixel(10, 10));
  // A held arrow moves nothing in the first 36 frames; the fade passes 71 for the 37th.
  g.host.holdKeys(g.presented() + 1, g.presented() + 60, {key::Left});
  int frames = 1;
  while (g.s().levelMoves == 0 && frames < 60) {
    g.frame();
    ++frames;
  }
  EXPECT_EQ(frames, 37);
  EXPECT_EQ(g.s().levelMoves, 1);
}

} // namespace
} // namespace zel
