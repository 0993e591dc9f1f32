// The README's key table is written for players, apart from the command table that the game and
// the panel read; this holds the two together, so that a cost changed in one place alone fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/commands.h"

namespace zel {
namespace {

// How the README names the keys that run commands.
struct KeyName {
  int key;
  std::string_view name;
};
// Only these codes get their README names; keyName spells any other code as "key " and its number,
// so a command on an unlisted key matches only a row written that way.
constexpr KeyName KeyNames[] = {{key::Esc, "Esc"}, {key::F1, "F1"}, {key::F2, "F2"}, {key::F3, "F3"},
                                {key::F4, "F4"},   {key::F5, "F5"}, {key::F6, "F6"}, {key::F7, "F7"},
                                {key::F9, "F9"},   {key::L, "L"},   {key::S, "S"},   {key::R, "R"}};

std::string keyName(int code) {
  for (const KeyName& k : KeyNames)
    if (k.key == code) return std::string(k.name);
  return "key " + std::to_string(code);
}

// Strips spaces, not tabs, from both ends: "  F5 or S " gives "F5 or S", and an all-space cell
// gives an empty string.
std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

struct KeyRow {
  std::set<std::string> keys; // "F5 or S" gives F5 and S
  std::string cost;           // as written; empty for none
  std::string line;
};

// The rows of the table headed "| key | what it does | cost |".
std::vector<KeyRow> readmeKeyRows() {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/README.md");
  std::vector<KeyRow> rows;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    // The header turns reading on, and the first later line not starting with "|" ends the loop,
    // so only the first such table is read.
    if (line.rfind("| key |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    if (line.rfind("|", 0) != 0) break;
    if (line.rfind("|---", 0) == 0) continue;
    std::vector<std::string> cells;
    // Cells are the texts between bars: starting at 1 skips the leading bar, and text after the
    // last bar is dropped, so "| F5 or S | save | 3 |" gives three cells.
    for (size_t at = 1, bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
      cells.push_back(trimmed(std::string_view(line).substr(at, bar - at)));
    if (cells.size() != 3) {
      ADD_FAILURE() << "a row of the key table without three cells: " << line;
      continue;
    }
    KeyRow row{{}, cells[2], line};
    // Splits the key cell on " or ", stepping four characters past each one; a cell without " or "
    // is a single key.
    for (size_t at = 0;;) {
      const size_t orAt = cells[0].find(" or ", at);
      row.keys.insert(cells[0].substr(at, orAt == std::string::npos ? std::string::npos : orAt - at));
      if (orAt == std::string::npos) break;
      at = orAt + 4;
    }
    rows.push_back(row);
  }
  return rows;
}

// A set, so the README may list the keys in any order; NoKey adds no second key.
std::set<std::string> keysOf(const Command& c) {
  std::set<std::string> keys{keyName(c.key)};
  if (c.otherKey != NoKey) keys.insert(keyName(c.otherKey));
  return keys;
}

// A zero cost matches an empty cell.
std::string costText(const Command& c) { return c.cost == 0 ? "" : std::to_string(c.cost); }

std::string listed(const std::set<std::string>& keys) {
  std::string text;
  for (const std::string& k : keys) text += (text.empty() ? "" : " or ") + k;
  return text;
}

TEST(ReadmeKeys, EachCommandHasOneRowWithItsKeysAndCost) {
  const std::vector<KeyRow> rows = readmeKeyRows();
  ASSERT_FALSE(rows.empty()) << "no key table in README.md";
  for (const Command& c : Commands) {
    SCOPED_TRACE(std::string(c.caption));
    // The whole key set must match exactly one row; with none or several, the cost is not checked.
    const auto matches = std::count_if(rows.begin(), rows.end(), [&](const KeyRow& r) { return r.keys == keysOf(c); });
    if (matches != 1) {
      ADD_FAILURE() << matches << " rows name the keys " << listed(keysOf(c));
      continue;
    }
    const KeyRow& row = *std::find_if(rows.begin(), rows.end(), [&](const KeyRow& r) { return r.keys == keysOf(c); });
    EXPECT_EQ(row.cost, costText(c)) << row.line;
  }
}

TEST(ReadmeKeys, EveryCostInTheTableIsACommandsCost) {
  for (const KeyRow& row : readmeKeyRows()) {
    // Rows with an empty cost are not checked here.
    if (row.cost.empty()) continue;
    const auto command = std::find_if(Commands.begin(), Commands.end(), [&](const Command& c) { return keysOf(c) == row.keys; });
    EXPECT_NE(command, Commands.end()) << "a cost for keys that run no command: " << row.line;
  }
}

} // namespace
} // namespace zel
