/*
 * Parses the line-based artwork text into an ArtFile, writes an ArtFile back as that text, and
 * emits constexpr C++ declarations for a subsystem's files. parseArtText splits the input into
 * lines and hands them to a Parser whose cursor `next` is shared by every block reader. run
 * dispatches on each block's first word, and the chosen reader consumes lines up to that block's
 * own `end`. All block names of one file go into one set, so they are unique across kinds. The
 * first fault stops parsing and leaves a 1-based line number and reason in the caller's string.
 */
#include "art/art_text.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace zel::art::text {

namespace {

// Words are runs of non-whitespace; a line of only spaces yields none, which callers treat as
// blank.
std::vector<std::string> splitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Succeeds only when stoi consumes the whole word, so "12x" fails. stoi's exceptions, for no
// digits or a value outside int, become false.
bool readInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  size_t used = 0;
  try {
    value = std::stoi(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size();
}

// The shape of a C++ identifier: a letter or underscore, then letters, digits and underscores.
// writeArtHeader pastes names in as identifiers.
bool validName(const std::string& name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

bool validChannel(int v) { return v >= 0 && v <= 255; }

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte that starts none.
size_t sequenceLength(unsigned char lead) {
  // Lead-byte patterns of UTF-8. For example, 0xC3 & 0xE0 is 0xC0, a two-byte start. Continuation
  // bytes (10xxxxxx) and bytes from 0xF8 give 0.
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// The code point of the one character that `text` holds, if it holds exactly one.
std::optional<int> onlyCodePoint(const std::string& text) {
  const size_t length = text.empty() ? 0 : sequenceLength(static_cast<unsigned char>(text[0]));
  if (length == 0 || length != text.size()) return std::nullopt;
  // The mask keeps the lead byte's payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three
  // and 0x07 for four. For "é", C3 A9, this gives 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 233.
  int code = static_cast<unsigned char>(text[0]) & (length == 1 ? 0x7F : 0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    // Every byte after the lead must be a continuation byte.
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  return code;
}

// How many characters of a UTF-8 text are not spaces; nothing when the text is not UTF-8.
std::optional<size_t> glyphCount(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
    // A sequence cut off by the end of the text, or with a bad continuation byte, rejects the
    // whole text.
    if (length == 0 || i + length > text.size() || !onlyCodePoint(text.substr(i, length))) return std::nullopt;
    // Only the ASCII space is left out of the count, so "a b" counts 2 and a tab counts 1.
    count += text[i] != ' ';
    i += length;
  }
  return count;
}

// The words of a line of numbers, where a quoted character ('c', also ' ' and ''') is one word.
std::vector<std::string> numberWords(const std::string& line) {
  std::vector<std::string> words;
  for (size_t i = 0; i < line.size();) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    // A quoted character spans the quote, the character's bytes and a closing quote, that is 2 +
    // length bytes. This lets "' '" stay one word instead of splitting at its space.
    if (line[i] == '\'' && i + 1 < line.size()) {
      // A byte that starts no sequence still takes one byte, so the word always advances. The
      // closing quote is not checked here but in readValue.
      const size_t length = std::max<size_t>(1, sequenceLength(static_cast<unsigned char>(line[i + 1])));
      end = std::min(line.size(), i + 2 + length);
    } else {
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    }
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// A whole number, or a quoted character's code point.
bool readValue(const std::string& word, int& value) {
  // Needs at least three bytes with quotes at both ends; the inside must be one code point, so
  // "'A'" reads 65 and "'''" reads 39.
  if (word.size() >= 3 && word.front() == '\'' && word.back() == '\'') {
    const auto code = onlyCodePoint(word.substr(1, word.size() - 2));
    if (code) value = *code;
    return code.has_value();
  }
  return readInt(word, value);
}

// The text between the quotes of a line `caption "TEXT"`.
std::optional<std::string> quotedCaption(const std::string& line) {
  // Uses the first and the last double quote. Only the word caption may come before them and
  // nothing after, and a quote in between is refused. `caption ""` gives the empty text.
  const size_t open = line.find('"'), close = line.rfind('"');
  if (open == std::string::npos || close == open) return std::nullopt;
  if (splitWords(line.substr(0, open)) != std::vector<std::string>{"caption"}) return std::nullopt;
  if (!splitWords(line.substr(close + 1)).empty()) return std::nullopt;
  std::string text = line.substr(open + 1, close - open - 1);
  if (text.find('"') != std::string::npos) return std::nullopt;
  return text;
}

struct Parser {
  std::vector<std::string> lines;
  size_t next = 0;
  // A reference, so fail writes straight into the string the caller of parseArtText passed.
  std::string& error;
  ArtFile file;
  std::set<std::string> names;

  // Converts the 0-based index to a 1-based line number and returns false, so callers can write
  // `return fail(...)`.
  bool fail(size_t lineIndex, const std::string& what) {
    error = "line " + std::to_string(lineIndex + 1) + ": " + what;
    return false;
  }

  bool claimName(size_t at, const std::string& name) {
    if (!validName(name)) return fail(at, "not a name: '" + name + "'");
    // A name already in the set, from a block of any kind, fails here.
    if (!names.insert(name).second) return fail(at, "a second block named " + name);
    return true;
  }

  bool parseLegend(size_t at, const std::vector<std::string>& w, Map& map) {
    // The symbol must be a one-character word, so a space can never be a legend symbol.
    if (w.size() < 3 || w[1].size() != 1) return fail(at, "a legend line is: legend SYMBOL none|R G B|code N");
    Legend e{w[1][0], Legend::Unplotted};
    // Symbols are checked for duplicates only within this map's legend.
    for (const Legend& other : map.legend)
      if (other.symbol == e.symbol) return fail(at, "symbol given twice");
    if (w.size() == 3 && w[2] == "none") {
      e.kind = Legend::Unplotted;
    } else if (w.size() == 4 && w[2] == "code") {
      e.kind = Legend::Code;
      if (!readInt(w[3], e.code)) return fail(at, "code is not a number");
    } else if (w.size() == 5) {
      e.kind = Legend::Coloured;
      if (!readInt(w[2], e.red) || !readInt(w[3], e.green) || !readInt(w[4], e.blue) || !validChannel(e.red) ||
          !validChannel(e.green) || !validChannel(e.blue))
        return fail(at, "a colour is three numbers 0 to 255");
    } else {
      return fail(at, "a legend line is: legend SYMBOL none|R G B|code N");
    }
    map.legend.push_back(e);
    return true;
  }

  bool parseMap(size_t at, const std::vector<std::string>& head) {
    if (head.size() != 2) return fail(at, "map NAME");
    if (!claimName(at, head[1])) return false;
    Map map{head[1], {}, {}};
    for (;;) {
      // A file that ends before `rows` is reported at the map's head line.
      if (next >= lines.size()) return fail(at, "map without rows");
      const size_t i = next++;
      const auto w = splitWords(lines[i]);
      // Blank lines and words starting with '#' are skipped only here, before `rows`; rows
      // themselves are read raw.
      if (w.empty() || w[0][0] == '#') continue;
      if (w[0] == "legend") {
        if (!parseLegend(i, w, map)) return false;
        continue;
      }
      // Legend lines must all come before `rows`.
      if (w.size() == 1 && w[0] == "rows") break;
      return fail(i, "expected legend or rows");
    }
    if (map.legend.empty()) return fail(at, "map without legend");
    for (;;) {
      if (next >= lines.size()) return fail(at, "map without end");
      const size_t i = next++;
      // Rows are taken unsplit, so every character, a space included, is a cell; only a line
      // exactly "end" closes the map.
      const std::string& row = lines[i];
      if (row == "end") break;
      // The first row fixes the width. A later empty row fails here as another length rather than
      // as empty.
      if (!map.rows.empty() && row.size() != map.rows.front().size()) return fail(i, "row of another length");
      if (row.empty()) return fail(i, "empty row");
      for (char c : row) {
        bool known = false;
        // Each cell must be a legend symbol, so a row with a space always fails.
        for (const Legend& e : map.legend) known = known || e.symbol == c;
        if (!known) return fail(i, std::string("symbol not in the legend: '") + c + "'");
      }
      map.rows.push_back(row);
    }
    if (map.rows.empty()) return fail(at, "map without rows");
    file.maps.push_back(std::move(map));
    return true;
  }

  // Collects the numbers of a block's lines up to its end.
  bool numbersToEnd(size_t at, std::vector<int>& values, std::vector<size_t>* lineStarts = nullptr) {
    // For pixels, `lineStarts` records where each line's numbers begin in `values`, so each line
    // can be held to five. Tables pass null, so their lines may hold any count.
    for (;;) {
      if (next >= lines.size()) return fail(at, "block without end");
      const size_t i = next++;
      const auto w = numberWords(lines[i]);
      // A bare word starting with '#' makes a comment, but "'#'" starts with a quote and is read
      // as a value.
      if (w.empty() || w[0][0] == '#') continue;
      if (w.size() == 1 && w[0] == "end") return true;
      if (lineStarts) lineStarts->push_back(values.size());
      for (const std::string& word : w) {
        int v = 0;
        if (!readValue(word, v)) return fail(i, "not a number: '" + word + "'");
        values.push_back(v);
      }
      // The numbers this line added: a line "1 2 3" makes 3 and fails.
      if (lineStarts && values.size() - lineStarts->back() != 5) return fail(i, "a pixel line is: X Y R G B");
    }
  }

  bool parsePixels(size_t at, const std::vector<std::string>& head) {
    if (head.size() != 2) return fail(at, "pixels NAME");
    if (!claimName(at, head[1])) return false;
    std::vector<int> v;
    std::vector<size_t> starts;
    if (!numbersToEnd(at, v, &starts)) return false;
    if (starts.empty()) return fail(at, "pixels " + head[1] + " lists no pixel");
    PixelList list{head[1], {}};
    for (size_t s : starts) {
      // Only the colour channels are range-checked; x and y may be any int.
      const Pixel p{v[s], v[s + 1], v[s + 2], v[s + 3], v[s + 4]};
      if (!validChannel(p.red) || !validChannel(p.green) || !validChannel(p.blue))
        return fail(at, "a colour is three numbers 0 to 255 (block " + head[1] + ")");
      list.pixels.push_back(p);
    }
    file.pixelLists.push_back(std::move(list));
    return true;
  }

  bool parseTable(size_t at, const std::vector<std::string>& head) {
    int columns = 0;
    // A positive column count keeps the modulo below and in writeArtText from dividing by zero.
    if (head.size() != 3 || !readInt(head[2], columns) || columns <= 0) return fail(at, "table NAME COLUMNS");
    if (!claimName(at, head[1])) return false;
    Table table{head[1], columns, {}};
    if (!numbersToEnd(at, table.values)) return false;
    if (table.values.empty()) return fail(at, "table " + head[1] + " holds no number");
    // With 3 columns, 7 numbers fail; how the numbers are spread over lines does not matter.
    if (table.values.size() % static_cast<size_t>(columns) != 0)
      return fail(at, "table " + head[1] + " does not fill its last row");
    file.tables.push_back(std::move(table));
    return true;
  }

  bool parseCaptions(size_t at, const std::vector<std::string>& head) {
    if (head.size() != 2) return fail(at, "captions NAME");
    if (!claimName(at, head[1])) return false;
    CaptionList list{head[1], {}};
    for (;;) {
      if (next >= lines.size()) return fail(at, "captions without end");
      const size_t i = next++;
      const auto w = splitWords(lines[i]);
      if (w.empty() || w[0][0] == '#') continue;
      if (w.size() == 1 && w[0] == "end") break;
      if (w[0] == "caption") {
        // The caption is re-read from the raw line, not from the split words, so spaces inside the
        // quotes are kept.
        const auto text = quotedCaption(lines[i]);
        if (!text) return fail(i, "a caption line is: caption \"TEXT\"");
        if (!glyphCount(*text)) return fail(i, "a caption is UTF-8");
        list.captions.push_back({*text, {}});
        continue;
      }
      // A columns line is accepted only right after a caption that has none yet; a second columns
      // line fails.
      if (list.captions.empty() || !list.captions.back().columns.empty())
        return fail(i, "expected caption \"TEXT\" or end");
      if (!readColumns(i, w, list.captions.back())) return false;
    }
    if (list.captions.empty()) return fail(at, "captions " + head[1] + " holds no caption");
    file.captionLists.push_back(std::move(list));
    return true;
  }

  // A caption's glyph columns: one for each of its characters that is not a space.
  bool readColumns(size_t at, const std::vector<std::string>& words, Caption& caption) {
    // Columns use readInt, not readValue, so quoted characters are refused here.
    for (const std::string& word : words) {
      int v = 0;
      if (!readInt(word, v)) return fail(at, "not a column: '" + word + "'");
      caption.columns.push_back(v);
    }
    // The text passed glyphCount when it was stored, so the dereference has a value. `caption "a
    // b"` needs exactly 2 columns.
    if (caption.columns.size() != *glyphCount(caption.text))
      return fail(at, "one column per character of \"" + caption.text + "\" that is not a space");
    return true;
  }

  bool run() {
    while (next < lines.size()) {
      const size_t i = next++;
      const auto w = splitWords(lines[i]);
      // Comments and blank lines between blocks are skipped.
      if (w.empty() || w[0][0] == '#') continue;
      bool ok = false;
      if (w[0] == "map")
        ok = parseMap(i, w);
      else if (w[0] == "pixels")
        ok = parsePixels(i, w);
      else if (w[0] == "table")
        ok = parseTable(i, w);
      else if (w[0] == "captions")
        ok = parseCaptions(i, w);
      else
        return fail(i, "expected map, pixels, table or captions");
      if (!ok) return false;
    }
    return true;
  }
};

std::string cppChar(char c) {
  // Quote and backslash get a backslash, so the literal stays well formed.
  if (c == '\'' || c == '\\') return std::string("'\\") + c + "'";
  return std::string("'") + c + "'";
}

std::string cppString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  // "??" sequences are trigraph-free in C++17 and later, so nothing else needs escaping.
  return out + "\"";
}

std::string colourExpr(int r, int g, int b) {
  return "packColour(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
}

// A caption list as CaptionText entries; fixed glyph columns go in an array of their own.
void writeCaptions(std::ostream& out, const CaptionList& list) {
  // Only captions with fixed columns get an array, named list, "Columns" and the caption's index.
  // The second caption of Title gives TitleColumns1.
  for (size_t i = 0; i < list.captions.size(); ++i) {
    const std::vector<int>& columns = list.captions[i].columns;
    if (columns.empty()) continue;
    out << "inline constexpr int " << list.name << "Columns" << i << "[] = {";
    for (size_t k = 0; k < columns.size(); ++k) out << (k ? ", " : "") << columns[k];
    out << "};\n";
  }
  out << "inline constexpr CaptionText " << list.name << "[] = {\n";
  for (size_t i = 0; i < list.captions.size(); ++i) {
    const Caption& c = list.captions[i];
    out << "    {" << cppString(c.text) << ", ";
    // A caption set by its spacing gets an empty span.
    if (c.columns.empty())
      out << "{}";
    else
      out << "std::span<const int>(" << list.name << "Columns" << i << ", " << c.columns.size() << ")";
    out << "},\n";
  }
  out << "};\n\n";
}

} // namespace

std::optional<ArtFile> parseArtText(const std::string& text, std::string& error) {
  Parser p{{}, 0, error, {}, {}};
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Drops a trailing carriage return, so files with CRLF line ends parse the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    p.lines.push_back(line);
  }
  if (!p.run()) return std::nullopt;
  return std::move(p.file);
}

std::string writeArtText(const ArtFile& file) {
  std::ostringstream out;
  // Blocks are written grouped by kind: all maps, then pixels, tables and captions. Source order
  // across kinds is not kept, but each vector's order, and so ArtFile equality, is.
  for (const Map& m : file.maps) {
    out << "map " << m.name << "\n";
    for (const Legend& e : m.legend) {
      out << "legend " << e.symbol << ' ';
      if (e.kind == Legend::Unplotted) out << "none";
      if (e.kind == Legend::Coloured) out << e.red << ' ' << e.green << ' ' << e.blue;
      if (e.kind == Legend::Code) out << "code " << e.code;
      out << "\n";
    }
    out << "rows\n";
    for (const std::string& r : m.rows) out << r << "\n";
    out << "end\n\n";
  }
  for (const PixelList& l : file.pixelLists) {
    out << "pixels " << l.name << "\n";
    for (const Pixel& p : l.pixels) out << p.x << ' ' << p.y << ' ' << p.red << ' ' << p.green << ' ' << p.blue << "\n";
    out << "end\n\n";
  }
  for (const Table& t : file.tables) {
    out << "table " << t.name << ' ' << t.columns << "\n";
    for (size_t i = 0; i < t.values.size(); ++i)
      out << t.values[i] << ((i + 1) % static_cast<size_t>(t.columns) == 0 ? "\n" : " ");
    out << "end\n\n";
  }
  for (const CaptionList& l : file.captionLists) {
    out << "captions " << l.name << "\n";
    for (const Caption& c : l.captions) {
      // The text goes between quotes unescaped; the parser never lets a caption hold a quote.
      out << "caption \"" << c.text << "\"\n";
      // The columns line is written only when the caption has columns.
      for (size_t i = 0; i < c.columns.size(); ++i) out << c.columns[i] << (i + 1 == c.columns.size() ? "\n" : " ");
    }
    out << "end\n\n";
  }
  return out.str();
}

std::string writeArtHeader(const std::string& subsystem, const std::vector<ArtFile>& files) {
  std::ostringstream out;
  out << "#pragma once\n// Made at build time from assets/art/" << subsystem << "/; edit the text there.\n\n"
      << "#include <string_view>\n\n#include \"art/art_data.h\"\n\n"
      << "namespace zel::art::" << subsystem << "::data {\n\n";
  for (const ArtFile& f : files) {
    for (const Map& m : f.maps) {
      out << "inline constexpr LegendEntry " << m.name << "Legend[] = {\n";
      for (const Legend& e : m.legend) {
        out << "    {" << cppChar(e.symbol) << ", ";
        if (e.kind == Legend::Unplotted) out << "LegendEntry::Unplotted, 0, 0";
        if (e.kind == Legend::Coloured) out << "LegendEntry::Coloured, " << colourExpr(e.red, e.green, e.blue) << ", 0";
        if (e.kind == Legend::Code) out << "LegendEntry::Code, 0, " << e.code;
        out << "},\n";
      }
      out << "};\ninline constexpr std::string_view " << m.name << "Rows[] = {\n";
      for (const std::string& r : m.rows) out << "    " << cppString(r) << ",\n";
      // The width comes from the first row, which a parsed map always has.
      out << "};\ninline constexpr CharMap " << m.name << "{" << m.rows.front().size() << ", " << m.rows.size()
          << ", " << m.name << "Rows, " << m.name << "Legend};\n\n";
    }
    for (const PixelList& l : f.pixelLists) {
      out << "inline constexpr NamedPixel " << l.name << "[] = {\n";
      for (const Pixel& p : l.pixels)
        out << "    {" << p.x << ", " << p.y << ", " << colourExpr(p.red, p.green, p.blue) << "},\n";
      out << "};\n\n";
    }
    for (const Table& t : f.tables) {
      out << "inline constexpr int " << t.name << "Values[] = {";
      for (size_t i = 0; i < t.values.size(); ++i) {
        // Starts a new line every 16 values to keep the generated array readable.
        if (i % 16 == 0) out << "\n   ";
        out << ' ' << t.values[i] << ',';
      }
      out << "\n};\ninline constexpr NumberTable " << t.name << "{" << t.columns << ", std::span<const int>("
          << t.name << "Values, " << t.values.size() << ")};\n\n";
    }
    // Within each file, captions come after tables; declarations are ordered by file, then by
    // kind.
    for (const CaptionList& l : f.captionLists) writeCaptions(out, l);
  }
  out << "} // namespace zel::art::" << subsystem << "::data\n";
  return out.str();
}

} // namespace zel::art::text
