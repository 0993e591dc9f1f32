#pragma once
// The nine commands in the side panel's order, top to bottom: the keys that run each, the legend
// on its key cap, its caption, its icon, what it costs and the panel row that the key marker lights
// when it runs. The game charges and lights from this table, and the panel draws from it, so a
// command's facts are written once.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/keys.h"

namespace zel {

// Also the command's panel slot, 1 to 9 from the top.
enum class CommandId : uint8_t {
  TakeBack = 1,
  RestartLevel,
  SkipLevel,
  LoadPosition,
  SavePosition,
  ToggleMusic,
  ToggleSounds,
  RestoreGame,
  QuitAndSave,
};

enum class CommandIcon : uint8_t { CostBadge, BackArrow, MusicNote, Loudspeaker, WarningTriangle, SaveDisk };

struct Command {
  CommandId id;
  int key;
  int otherKey; // a second key that runs it too; NoKey for none
  std::string_view legend;
  std::string_view caption;
  CommandIcon icon;
  int32_t cost;     // points it takes from the score; 0 for a free command
  int8_t markerRow; // 0 for none
};

constexpr int NoKey = -1;
constexpr int CommandCount = 9;

constexpr std::array<Command, CommandCount> Commands{{
    {CommandId::TakeBack, key::F1, NoKey, "F1", "TAKE BACK", CommandIcon::CostBadge, 10, 1},
    {CommandId::RestartLevel, key::F2, NoKey, "F2", "RESTART LEVEL", CommandIcon::BackArrow, 0, 2},
    {CommandId::SkipLevel, key::F3, NoKey, "F3", "SKIP LEVEL", CommandIcon::CostBadge, 999, 3},
    {CommandId::LoadPosition, key::F4, key::L, "F4", "LOAD POS", CommandIcon::CostBadge, 50, 4},
    {CommandId::SavePosition, key::F5, key::S, "F5", "SAVE POS", CommandIcon::CostBadge, 10, 5},
    {CommandId::ToggleMusic, key::F6, NoKey, "F6", "MUSIC", CommandIcon::MusicNote, 0, 6},
    {CommandId::ToggleSounds, key::F7, NoKey, "F7", "SOUNDS FX", CommandIcon::Loudspeaker, 0, 7},
    {CommandId::RestoreGame, key::R, NoKey, "R", "RESTORE GAME", CommandIcon::WarningTriangle, 0, 8},
    {CommandId::QuitAndSave, key::Esc, key::F9, "ESC", "QUIT + SAVE", CommandIcon::SaveDisk, 0, 0},
}};

constexpr int commandSlot(CommandId id) { return static_cast<int>(id); }
constexpr const Command& command(CommandId id) { return Commands[commandSlot(id) - 1]; }

// The table is in slot order, so command(id) finds each command at its own place.
static_assert([] {
  for (int i = 0; i < CommandCount; ++i)
    if (commandSlot(Commands[i].id) != i + 1) return false;
  return true;
}());

} // namespace zel
