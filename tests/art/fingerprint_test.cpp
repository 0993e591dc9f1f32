// Every sprite the artwork builds is frozen in tests/art/fingerprints/: a change to any pixel of
// an accepted picture fails here until the table is renewed on purpose with scripts/renew-frozen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "art/builders.h"
#include "art/fingerprint.h"
#include "art/sprites.h"
#include "platform/headless_host.h"

namespace zel {
namespace {

// The folder is found under the source root given by ZEL_SOURCE_DIR, so the tables read are the
// ones kept beside the sources, wherever the build runs.
const std::filesystem::path FingerprintFolder = std::filesystem::path(ZEL_SOURCE_DIR) / "tests/art/fingerprints";

// Sprite number -> its line, from every builder's file.
std::map<SpriteId, std::string> readTable() {
  // Keyed by sprite id, with each whole line kept as text, so a later comparison covers every
  // field of the line and not only the id.
  std::map<SpriteId, std::string> table;
  for (const auto& entry : std::filesystem::directory_iterator(FingerprintFolder)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      std::istringstream words(line);
      SpriteId id = 0;
      words >> id;
      // On a duplicate id emplace keeps the first line and returns false; the failure is recorded
      // and reading goes on, so all duplicates and misplaced lines in every file show in one run.
      EXPECT_TRUE(table.emplace(id, line).second) << "sprite " << id << " is listed twice";
      EXPECT_EQ(entry.path().stem().string(), sprite::spriteOwner(id))
          << "sprite " << id << " is listed in the file of a builder that does not own it";
    }
  }
  return table;
}

struct BuiltArtwork {
  // host must stay declared before rt, because members are initialised in declaration order and rt
  // is built from host; buildArtwork then runs once per object, so each test gets a freshly built
  // set.
  BuiltArtwork() : host(1), rt(host) { art::buildArtwork(rt); }
  HeadlessHost host;
  Runtime rt;
};

TEST(Fingerprint, EveryBuiltSpriteMatchesTheFrozenTable) {
  const auto table = readTable();
  // Guards against a missing or empty folder, where the reverse loop below would check nothing.
  ASSERT_FALSE(table.empty());
  BuiltArtwork built;
  // Checked both ways: every built sprite must have an identical line, and after the loop every
  // listed id must still be built.
  for (SpriteId id : built.rt.spriteIds()) {
    const auto it = table.find(id);
    if (it == table.end()) {
      ADD_FAILURE() << "sprite " << id << " is built but not in the table: "
                    << art::fingerprintLine(id, *built.rt.sprite(id));
      continue;
    }
    EXPECT_EQ(art::fingerprintLine(id, *built.rt.sprite(id)), it->second) << "sprite " << id << " changed";
  }
  for (const auto& [id, line] : table) EXPECT_TRUE(built.rt.spriteExists(id)) << "sprite " << id << " is no longer built";
}

TEST(Fingerprint, OnePixelChangesTheFingerprint) {
  BuiltArtwork built;
  const Sprite* original = built.rt.sprite(sprite::WallTile);
  ASSERT_NE(original, nullptr);
  Sprite changed = *original;
  // Toggles the lowest bit of the pixel at x 11, y 7, since pixels are stored row by row at y *
  // width + x.
  changed.pixels[static_cast<size_t>(7 * changed.width + 11)] ^= 1u;
  EXPECT_NE(art::spriteFingerprint(changed), art::spriteFingerprint(*original));
  Sprite unplotted = *original;
  unplotted.pixels[static_cast<size_t>(20 * unplotted.width + 20)] = 0;
  EXPECT_NE(art::spriteFingerprint(unplotted), art::spriteFingerprint(*original));
  Sprite reshaped = *original;
  // Swaps the shape but keeps the pixel count when width is even: 2h by w/2 covers w * h pixels,
  // so a 32 by 32 sprite becomes 64 by 16 with the same pixels, and only width and height in the
  // fingerprint can tell them apart.
  reshaped.width = original->height * 2;
  reshaped.height = original->width / 2;
  EXPECT_NE(art::spriteFingerprint(reshaped), art::spriteFingerprint(*original));
}

} // namespace
} // namespace zel
