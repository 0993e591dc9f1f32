#include "art/art_text.h"

#include <cctype>
#include <set>
#include <sstream>

namespace zel::art::text {

namespace {

std::vector<std::string> splitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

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

bool validName(const std::string& name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

bool validChannel(int v) { return v >= 0 && v <= 255; }

struct Parser {
  std::vector<std::string> lines;
  size_t next = 0;
  std::string& error;
  ArtFile file;
  std::set<std::string> names;

  bool fail(size_t lineIndex, const std::string& what) {
    error = "line " + std::to_string(lineIndex + 1) + ": " + what;
    return false;
  }

  bool claimName(size_t at, const std::string& name) {
    if (!validName(name)) return fail(at, "not a name: '" + name + "'");
    if (!names.insert(name).second) return fail(at, "a second block named " + name);
    return true;
  }

  bool parseLegend(size_t at, const std::vector<std::string>& w, Map& map) {
    if (w.size() < 3 || w[1].size() != 1) return fail(at, "a legend line is: legend SYMBOL none|R G B|code N");
    Legend e{w[1][0], Legend::Unplotted};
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
      if (next >= lines.size()) return fail(at, "map without rows");
      const size_t i = next++;
      const auto w = splitWords(lines[i]);
      if (w.empty() || w[0][0] == '#') continue;
      if (w[0] == "legend") {
        if (!parseLegend(i, w, map)) return false;
        continue;
      }
      if (w.size() == 1 && w[0] == "rows") break;
      return fail(i, "expected legend or rows");
    }
    if (map.legend.empty()) return fail(at, "map without legend");
    for (;;) {
      if (next >= lines.size()) return fail(at, "map without end");
      const size_t i = next++;
      const std::string& row = lines[i];
      if (row == "end") break;
      if (!map.rows.empty() && row.size() != map.rows.front().size()) return fail(i, "row of another length");
      if (row.empty()) return fail(i, "empty row");
      for (char c : row) {
        bool known = false;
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
    for (;;) {
      if (next >= lines.size()) return fail(at, "block without end");
      const size_t i = next++;
      const auto w = splitWords(lines[i]);
      if (w.empty() || w[0][0] == '#') continue;
      if (w.size() == 1 && w[0] == "end") return true;
      if (lineStarts) lineStarts->push_back(values.size());
      for (const std::string& word : w) {
        int v = 0;
        if (!readInt(word, v)) return fail(i, "not a number: '" + word + "'");
        values.push_back(v);
      }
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
    if (head.size() != 3 || !readInt(head[2], columns) || columns <= 0) return fail(at, "table NAME COLUMNS");
    if (!claimName(at, head[1])) return false;
    Table table{head[1], columns, {}};
    if (!numbersToEnd(at, table.values)) return false;
    if (table.values.empty()) return fail(at, "table " + head[1] + " holds no number");
    if (table.values.size() % static_cast<size_t>(columns) != 0)
      return fail(at, "table " + head[1] + " does not fill its last row");
    file.tables.push_back(std::move(table));
    return true;
  }

  bool run() {
    while (next < lines.size()) {
      const size_t i = next++;
      const auto w = splitWords(lines[i]);
      if (w.empty() || w[0][0] == '#') continue;
      bool ok = false;
      if (w[0] == "map")
        ok = parseMap(i, w);
      else if (w[0] == "pixels")
        ok = parsePixels(i, w);
      else if (w[0] == "table")
        ok = parseTable(i, w);
      else
        return fail(i, "expected map, pixels or table");
      if (!ok) return false;
    }
    return true;
  }
};

std::string cppChar(char c) {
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

} // namespace

std::optional<ArtFile> parseArtText(const std::string& text, std::string& error) {
  Parser p{{}, 0, error, {}, {}};
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    p.lines.push_back(line);
  }
  if (!p.run()) return std::nullopt;
  return std::move(p.file);
}

std::string writeArtText(const ArtFile& file) {
  std::ostringstream out;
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
        if (i % 16 == 0) out << "\n   ";
        out << ' ' << t.values[i] << ',';
      }
      out << "\n};\ninline constexpr NumberTable " << t.name << "{" << t.columns << ", std::span<const int>("
          << t.name << "Values, " << t.values.size() << ")};\n\n";
    }
  }
  out << "} // namespace zel::art::" << subsystem << "::data\n";
  return out.str();
}

} // namespace zel::art::text
