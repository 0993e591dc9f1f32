#pragma once
// The one list of sprite numbers: which builder owns which range, and the fixed sizes. Every
// builder, the game's drawing, the tests, the benchmark and the tools name sprites from here.

#include <string_view>

#include "platform/runtime.h"

namespace zel::sprite {

// Board tiles (tiles builder), 50 by 50.
constexpr SpriteId WallTile = 1;
constexpr SpriteId CrateTile = 3;
constexpr SpriteId TargetTile = 4;
constexpr SpriteId CrateOnTargetTile = 25;
constexpr int TileSize = 50;

// The side panel at the right of the screen (side_panel builder).
constexpr SpriteId SidePanel = 5;
constexpr int SidePanelWidth = 265, SidePanelHeight = 565;

// The status bar under the board (status_bar builder).
constexpr SpriteId StatusBar = 7;
constexpr int StatusBarWidth = 1040, StatusBarHeight = 77;

// The title of level 1 once more (titles builder).
constexpr SpriteId SpareTitle = 8;

// Digits 0 to 9 (icons builder), 7 by 11: digit d is FirstDigit + d.
constexpr SpriteId FirstDigit = 10;
constexpr SpriteId LastDigit = 19;
constexpr int DigitWidth = 7, DigitHeight = 11;

// Gauge segments (icons builder), 8 by 12.
constexpr SpriteId LevelsSegment = 20;
constexpr SpriteId DifficultySegment = 21;
constexpr SpriteId BonusSegment = 22;
constexpr int SegmentWidth = 8, SegmentHeight = 12;

// The ball that marks the key last used (icons builder), 18 by 18.
constexpr SpriteId KeyMarker = 23;
constexpr int KeyMarkerSize = 18;

// Ticker items 1 to 173 are sprites 101 to 273: 1..141 from the ticker builder, 142..173 from the
// sayings builder. Item n is TickerItemBase + n.
constexpr SpriteId TickerItemBase = 100;
constexpr SpriteId FirstTickerCaption = 101;
constexpr SpriteId MakerLogo = 104; // item 4
constexpr SpriteId Hearts = 226;    // item 126
constexpr SpriteId LastTickerCaption = 241;
constexpr SpriteId FirstSayingCaption = 242;
constexpr SpriteId LastSayingLettering = 272; // the saying captions' lettering ends here
constexpr SpriteId ChessPicture = 273; // item 173
constexpr int ChessPictureWidth = 48, ChessPictureHeight = 38;
constexpr SpriteId LastSayingCaption = 273;
constexpr int FirstTickerItem = 1, LastTickerItem = 173;
constexpr SpriteId tickerItemSprite(int item) { return TickerItemBase + item; }

// The tick shown after a solved level (sayings builder), 30 by 30.
constexpr SpriteId CheckIcon = 274;
constexpr int CheckIconSize = 30;

// The new-game question (confirm_box builder), 295 by 64.
constexpr SpriteId ConfirmBox = 275;
constexpr int ConfirmBoxWidth = 295, ConfirmBoxHeight = 64;

// The cross over the music and sound icons (icons builder), 16 by 16.
constexpr SpriteId CrossIcon = 2555;
constexpr int CrossIconSize = 16;

// The three star dots, drawn by the game itself at start-up.
constexpr SpriteId FastStarDot = 3001;
constexpr SpriteId MidStarDot = 3002;
constexpr SpriteId SlowStarDot = 3003;

// Level titles (titles builder): level n is LevelTitleBase + n.
constexpr SpriteId LevelTitleBase = 5000;
constexpr SpriteId FirstLevelTitle = 5001;
constexpr SpriteId LastLevelTitle = 5100;
constexpr SpriteId levelTitleSprite(int level) { return LevelTitleBase + level; }

// The player figure's twelve frames (figure builder), 50 by 50: frame n (1..12) is FigureFrameBase + n.
constexpr SpriteId FigureFrameBase = 6000;
constexpr SpriteId FirstFigureFrame = 6001;
constexpr SpriteId LastFigureFrame = 6012;
constexpr int FigureFrameCount = 12;
constexpr int FigureFrameSize = 50;
constexpr SpriteId figureFrameSprite(int frame) { return FigureFrameBase + frame; }

// Which builder owns which numbers; the fingerprint table keeps one file per owner.
struct SpriteRange {
  SpriteId first;
  SpriteId last;
  std::string_view owner;
};
inline constexpr SpriteRange SpriteOwners[] = {
    {WallTile, WallTile, "tiles"},
    {CrateTile, TargetTile, "tiles"},
    {SidePanel, SidePanel, "side_panel"},
    {StatusBar, StatusBar, "status_bar"},
    {SpareTitle, SpareTitle, "titles"},
    {FirstDigit, KeyMarker, "icons"},
    {CrateOnTargetTile, CrateOnTargetTile, "tiles"},
    {FirstTickerCaption, LastTickerCaption, "ticker"},
    {FirstSayingCaption, CheckIcon, "sayings"},
    {ConfirmBox, ConfirmBox, "confirm_box"},
    {CrossIcon, CrossIcon, "icons"},
    {FastStarDot, SlowStarDot, "game"},
    {FirstLevelTitle, LastLevelTitle, "titles"},
    {FirstFigureFrame, LastFigureFrame, "figure"},
};

// The owner of a sprite number, or an empty name for a number nobody owns.
constexpr std::string_view spriteOwner(SpriteId id) {
  for (const SpriteRange& r : SpriteOwners)
    if (id >= r.first && id <= r.last) return r.owner;
  return {};
}

} // namespace zel::sprite
