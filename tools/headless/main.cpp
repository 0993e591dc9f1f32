// zelmora-headless: runs the real game procedure without a window, for tests and maintainers.
//   --seed N            seed of the random generator
//   --frames N          stop (as by a close request) after N presented frames
//   --keys FILE         lines "FIRST LAST KEY..." hold keys in the samples of frames FIRST..LAST
//   --shot FRAME:FILE   write that presented frame as PNG (repeatable)
//   --frame-hashes FILE write "FRAME HASH" for every presented frame (a 64-bit hash in hex), to
//                       compare the frames of two builds over a whole key script
//   --sprites DIR       write every sprite after set-up as DIR/<number>.png (DIR is created);
//                       without --frames the run then ends after the first frame
//   --scale N           sprites enlarged N times, each pixel an N by N block
//   --backdrop R,G,B    sprites over that colour instead of see-through
//   --fingerprints DIR  build the artwork only and write its fingerprint table, one file per
//                       builder (DIR/<builder>.txt), for renewing the frozen table on purpose
//   --state             print the game state at the end as JSON, with frame and exitCode

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "art/builders.h"
#include "art/fingerprint.h"
#include "art/sprites.h"
#include "frame_hash.h"
#include "game/game.h"
#include "platform/headless_host.h"
#include "png_file.h"
#include "state_json.h"

namespace {

const std::map<std::string, int>& keyNames() {
  using namespace zel::key;
  static const std::map<std::string, int> names = {
      {"Esc", Esc}, {"F1", F1}, {"F2", F2}, {"F3", F3}, {"F4", F4}, {"F5", F5}, {"F6", F6},  {"F7", F7},
      {"F8", F8},   {"F9", F9}, {"R", R},   {"Y", Y},   {"Z", Z},   {"N", N},   {"L", L},    {"S", S},
      {"Up", Up},   {"Down", Down}, {"Left", Left}, {"Right", Right}};
  return names;
}

bool loadKeyScript(const std::string& path, zel::HeadlessHost& host) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "zelmora-headless: cannot read " << path << "\n";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    unsigned long long first = 0, last = 0;
    if (!(words >> first)) continue;
    if (!(words >> last) || first == 0 || last < first) {
      std::cerr << path << ":" << number << ": expected FIRST LAST KEY...\n";
      return false;
    }
    std::vector<int> keys;
    std::string name;
    while (words >> name) {
      auto it = keyNames().find(name);
      if (it == keyNames().end()) {
        std::cerr << path << ":" << number << ": unknown key " << name << "\n";
        return false;
      }
      keys.push_back(it->second);
    }
    host.holdKeys(first, last, keys);
  }
  return true;
}

unsigned long long number(const char* text, const char* option) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (!end || *end != '\0') {
    std::cerr << "zelmora-headless: " << option << " takes a whole number\n";
    std::exit(2);
  }
  return value;
}

bool prepareFolder(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    std::cerr << "zelmora-headless: cannot make the folder " << dir << ": " << (ec ? ec.message() : "not a folder")
              << "\n";
    return false;
  }
  return true;
}

struct SpriteImages {
  int scale = 1;
  bool backdrop = false;
  uint32_t backdropColour = 0;
};

// Every sprite as DIR/<number>.png, enlarged and over a backdrop when asked.
bool writeSprites(const zel::Runtime& runtime, const std::string& dir, const SpriteImages& how) {
  for (zel::SpriteId id : runtime.spriteIds()) {
    const zel::Sprite* s = runtime.sprite(id);
    if (!s->width || !s->height) continue;
    const int w = s->width * how.scale, h = s->height * how.scale;
    std::vector<uint32_t> image(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t p = s->pixels[static_cast<size_t>(y / how.scale) * s->width + x / how.scale] & 0x00FFFFFFu;
        if (p == 0 && how.backdrop) p = how.backdropColour;
        image[static_cast<size_t>(y) * w + x] = p;
      }
    const std::string path = dir + "/" + std::to_string(id) + ".png";
    if (!zel::writePng(path, image.data(), w, h, !how.backdrop)) {
      std::cerr << "zelmora-headless: cannot write " << path << "\n";
      return false;
    }
  }
  return true;
}

// The artwork alone, its fingerprints grouped by the builder that owns each sprite.
int writeFingerprints(const std::string& dir) {
  if (!prepareFolder(dir)) return 1;
  zel::HeadlessHost host(1);
  zel::Runtime runtime(host);
  zel::art::buildArtwork(runtime);
  std::map<std::string, std::string> tables;
  for (zel::SpriteId id : runtime.spriteIds()) {
    const std::string owner(zel::sprite::spriteOwner(id));
    tables[owner.empty() ? "unowned" : owner] += zel::art::fingerprintLine(id, *runtime.sprite(id)) + "\n";
  }
  for (const auto& [owner, lines] : tables) {
    std::ofstream out(dir + "/" + owner + ".txt");
    out << lines;
    if (!out) {
      std::cerr << "zelmora-headless: cannot write " << dir << "/" << owner << ".txt\n";
      return 1;
    }
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  unsigned long long seed = 1, frames = 0;
  std::string keysFile, spritesDir, fingerprintDir, hashesFile;
  SpriteImages images;
  std::map<unsigned long long, std::string> shots;
  bool printState = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* option) -> const char* {
      if (i + 1 >= argc) {
        std::cerr << "zelmora-headless: " << option << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--seed") seed = number(value("--seed"), "--seed");
    else if (arg == "--frames") frames = number(value("--frames"), "--frames");
    else if (arg == "--keys") keysFile = value("--keys");
    else if (arg == "--sprites") spritesDir = value("--sprites");
    else if (arg == "--state") printState = true;
    else if (arg == "--fingerprints") fingerprintDir = value("--fingerprints");
    else if (arg == "--frame-hashes") hashesFile = value("--frame-hashes");
    else if (arg == "--scale") {
      images.scale = static_cast<int>(number(value("--scale"), "--scale"));
      if (images.scale < 1 || images.scale > 64) {
        std::cerr << "zelmora-headless: --scale takes 1 to 64\n";
        return 2;
      }
    } else if (arg == "--backdrop") {
      int r = 0, g = 0, b = 0;
      if (std::sscanf(value("--backdrop"), "%d,%d,%d", &r, &g, &b) != 3 || r < 0 || g < 0 || b < 0 || r > 255 ||
          g > 255 || b > 255) {
        std::cerr << "zelmora-headless: --backdrop takes R,G,B\n";
        return 2;
      }
      images.backdrop = true;
      images.backdropColour = zel::packColour(r, g, b);
    }
    else if (arg == "--shot") {
      const std::string shot = value("--shot");
      const auto colon = shot.find(':');
      if (colon == std::string::npos) {
        std::cerr << "zelmora-headless: --shot takes FRAME:FILE.png\n";
        return 2;
      }
      shots[number(shot.substr(0, colon).c_str(), "--shot")] = shot.substr(colon + 1);
    } else {
      std::cerr << "usage: zelmora-headless [--seed N] [--frames N] [--keys FILE] [--shot FRAME:FILE.png]..."
                   " [--frame-hashes FILE] [--sprites DIR [--scale N] [--backdrop R,G,B]] [--state] [--fingerprints DIR]\n";
      return 2;
    }
  }

  if (!fingerprintDir.empty()) return writeFingerprints(fingerprintDir);
  if (!spritesDir.empty() && !prepareFolder(spritesDir)) return 1;

  zel::HeadlessHost host(seed);
  host.keepFrames(false);
  if (!keysFile.empty() && !loadKeyScript(keysFile, host)) return 2;
  // Nothing ends a keyless headless game, so a sprite dump alone stops once the sprites are out.
  if (!frames && !spritesDir.empty()) frames = 1;
  if (frames) host.requestCloseAfter(frames);
  std::ofstream hashes;
  if (!hashesFile.empty()) {
    hashes.open(hashesFile);
    if (!hashes) {
      std::cerr << "zelmora-headless: cannot write " << hashesFile << "\n";
      return 1;
    }
  }
  zel::Runtime runtime(host);
  zel::Game game(runtime);
  bool spritesFailed = false;
  host.onPresent = [&](uint64_t frame, const uint32_t* pixels) {
    if (frame == 1 && !spritesDir.empty() && !writeSprites(runtime, spritesDir, images)) spritesFailed = true;
    if (hashes.is_open()) {
      char line[40];
      std::snprintf(line, sizeof line, "%llu %016llx\n", static_cast<unsigned long long>(frame),
                    static_cast<unsigned long long>(zel::frameHash(pixels, zel::ScreenWidth, zel::ScreenHeight)));
      hashes << line;
    }
    if (auto it = shots.find(frame); it != shots.end())
      if (!zel::writePng(it->second, pixels, zel::ScreenWidth, zel::ScreenHeight, false))
        std::cerr << "zelmora-headless: cannot write " << it->second << "\n";
  };
  const int exitCode = zel::startProgram(game);
  if (printState) {
    std::string json = zel::gameStateJson(game.s);
    json.pop_back();
    std::cout << json << ",\"frame\":" << host.framesPresented() << ",\"exitCode\":" << exitCode << "}\n";
  }
  if (spritesFailed) return 1;
  if (hashes.is_open() && !hashes.flush()) {
    std::cerr << "zelmora-headless: cannot write " << hashesFile << "\n";
    return 1;
  }
  return exitCode;
}
