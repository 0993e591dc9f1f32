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
//   table NAME COLUMNS            whole numbers, COLUMNS to a row; 'c' stands for the
//   N N 'c' ...                   code point of the one character c (' ' for the space)
//   end
//
//   captions NAME                 caption texts in UTF-8, in order
//   caption "TEXT"                one caption (it may be empty)
//   C C C ...                     optional: the first column of each glyph, one per character
//   end                           that is not a space, where the design fixes them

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

struct Caption {
  std::string text;
  std::vector<int> columns; // empty where the caption is set by its spacing
  bool operator==(const Caption&) const = default;
};

struct CaptionList {
  std::string name;
  std::vector<Caption> captions;
  bool operator==(const CaptionList&) const = default;
};

struct ArtFile {
  std::vector<Map> maps;
  std::vector<PixelList> pixelLists;
  std::vector<Table> tables;
  std::vector<CaptionList> captionLists;
  bool operator==(const ArtFile&) const = default;
};

// Parses one file's text; on a fault, gives nothing and says where in `error`.
std::optional<ArtFile> parseArtText(const std::string& text, std::string& error);

// The text of a parsed file, in the form the parser reads (comments are not kept).
std::string writeArtText(const ArtFile& file);

// The C++ declarations of one subsystem's data, in namespace zel::art::<subsystem>::data.
std::string writeArtHeader(const std::string& subsystem, const std::vector<ArtFile>& files);

} // namespace zel::art::text
