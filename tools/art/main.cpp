// Turns one subsystem's artwork text tables (assets/art/<subsystem>/*.txt) into a C++ header.
//   zelmora-art-data SUBSYSTEM_FOLDER OUTPUT_HEADER

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "art/art_text.h"

namespace fs = std::filesystem;
using namespace zel::art::text;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zelmora-art-data SUBSYSTEM_FOLDER OUTPUT_HEADER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  std::vector<fs::path> sources;
  std::error_code ec;
  // With an error_code, a failed open ends the loop at once with ec set, so ec is checked only
  // after the loop.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") sources.push_back(entry.path());
  if (ec) {
    std::cerr << folder.string() << ": " << ec.message() << "\n";
    return 1;
  }
  // Sorting by path gives the header the same file order whatever order the directory lists them
  // in.
  std::sort(sources.begin(), sources.end());
  std::vector<ArtFile> files;
  for (const fs::path& source : sources) {
    std::ifstream in(source, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // The first file that fails to parse stops the tool with exit code 1, before any header is
    // written.
    auto parsed = parseArtText(text.str(), error);
    if (!parsed) {
      std::cerr << source.string() << ": " << error << "\n";
      return 1;
    }
    files.push_back(std::move(*parsed));
  }
  // The folder's last path component becomes the subsystem name passed to the writer.
  const std::string header = writeArtHeader(folder.filename().string(), files);
  // Leave an unchanged header alone, so that what includes it is not rebuilt.
  std::ifstream old(argv[2], std::ios::binary);
  std::ostringstream oldText;
  if (old) oldText << old.rdbuf();
  // A missing old header leaves old false, which skips the comparison and falls through to
  // writing.
  if (old && oldText.str() == header) return 0;
  // The reading stream is closed before the same path is opened for writing.
  old.close();
  fs::create_directories(fs::path(argv[2]).parent_path());
  std::ofstream out(argv[2], std::ios::binary);
  out << header;
  // The stream state is checked after the write, so a failed open or write both end with exit code
  // 1.
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
