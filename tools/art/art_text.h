#pragma once
// The text form of artwork data (assets/art/<subsystem>/*.txt) and its parser.
//
//   # a comment line (anywhere outside the rows of a map)
//   map NAME                      one character per pixel
//   legend S none                 symbol S: not plotted
//   legend S R G B                symbol S: that colour
//   legend S code N               symbol S: a number the builder interprets
//   rows
//   ...one text line per pixel row, all of one length...
//   end
//
//   pixels NAME                   named pixels
//   X Y R G B
//   end
//
//   table NAME COLUMNS            whole numbers, COLUMNS to a row
//   N N N ...
//   end

#include <optional>
#include <string>
#include <vector>

namespace zel::art::text {

struct Legend {
  char symbol;
  enum Kind { Unplotted, Coloured, Code } kind;
  int red = 0, green = 0, blue = 0;
  int code = 0;
  bool operator==(const Legend&) const = default;
};

struct Map {
  std::string name;
  std::vector<Legend> legend;
  std::vector<std::string> rows;
  bool operator==(const Map&) const = default;
};

struct Pixel {
  int x, y, red, green, blue;
  bool operator==(const Pixel&) const = default;
};

struct PixelList {
  std::string name;
  std::vector<Pixel> pixels;
  bool operator==(const PixelList&) const = default;
};

struct Table {
  std::string name;
  int columns = 0;
  std::vector<int> values;
  bool operator==(const Table&) const = default;
};

struct ArtFile {
  std::vector<Map> maps;
  std::vector<PixelList> pixelLists;
  std::vector<Table> tables;
  bool operator==(const ArtFile&) const = default;
};

// Parses one file's text; on a fault, gives nothing and says where in `error`.
std::optional<ArtFile> parseArtText(const std::string& text, std::string& error);

// The text of a parsed file, in the form the parser reads (comments are not kept).
std::string writeArtText(const ArtFile& file);

// The C++ declarations of one subsystem's data, in namespace zel::art::<subsystem>::data.
std::string writeArtHeader(const std::string& subsystem, const std::vector<ArtFile>& files);

} // namespace zel::art::text
