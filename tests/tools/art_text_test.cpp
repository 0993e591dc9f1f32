// The artwork text tables: every table in assets/art/ reads back to what it says, and faults in a
// table are refused with the line they are on.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "art/art_text.h"

namespace zel::art::text {
namespace {

std::string readText(const std::filesystem::path& path) {
  // Binary mode hands the parser the file's exact bytes, carriage returns included.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ArtText, EveryTableInTheAssetsRoundTrips) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(ZEL_SOURCE_DIR) / "assets/art")) {
    if (entry.path().extension() != ".txt") continue;
    ++files;
    std::string error;
    const auto parsed = parseArtText(readText(entry.path()), error);
    ASSERT_TRUE(parsed) << entry.path() << ": " << error;
    // A table that parses to nothing but caption lists would fail this check.
    EXPECT_FALSE(parsed->maps.empty() && parsed->pixelLists.empty() && parsed->tables.empty()) << entry.path();
    // The writer's output must parse back to an equal value. This holds every written form to what
    // the reader accepts.
    const auto again = parseArtText(writeArtText(*parsed), error);
    ASSERT_TRUE(again) << entry.path() << ": " << error;
    EXPECT_EQ(*again, *parsed) << entry.path();
  }
  // Keeps the test from passing vacuously when the folder holds no tables.
  EXPECT_GT(files, 0);
}

TEST(ArtText, ReadsEachKindOfBlock) {
  std::string error;
  const auto file = parseArtText("# a comment\n"
                                 "map corner\n"
                                 "legend . none\n"
                                 "legend # 10 20 30\n"
                                 "legend 7 code 7\n"
                                 "rows\n"
                                 "#.\n"
                                 "#7\n"
                                 "end\n"
                                 "pixels named\n"
                                 "# comments may stand inside blocks\n"
                                 "3 4 255 0 1\r\n"
                                 "end\n"
                                 "table spans 3\n"
                                 "1 2 3\n"
                                 "4 5\n"
                                 "-6\n"
                                 "end\n"
                                 "table letters 2\n"
                                 "'A' ' '\n"
                                 "''' '\u00d6'\n"
                                 "end\n"
                                 "captions prompts\n"
                                 "caption \"SO IS\"\n"
                                 "0 8 10 -2\n"
                                 "# set by its spacing\n"
                                 "caption \"K\u00d6NIG & CO\"\n"
                                 "caption \"\"\n"
                                 "end\n",
                                 error);
  ASSERT_TRUE(file) << error;
  ASSERT_EQ(file->maps.size(), 1u);
  const Map& map = file->maps[0];
  EXPECT_EQ(map.name, "corner");
  EXPECT_EQ(map.rows, (std::vector<std::string>{"#.", "#7"}));
  ASSERT_EQ(map.legend.size(), 3u);
  EXPECT_EQ(map.legend[0], (Legend{'.', Legend::Unplotted}));
  EXPECT_EQ(map.legend[1], (Legend{'#', Legend::Coloured, 10, 20, 30, 0}));
  EXPECT_EQ(map.legend[2], (Legend{'7', Legend::Code, 0, 0, 0, 7}));
  ASSERT_EQ(file->pixelLists.size(), 1u);
  EXPECT_EQ(file->pixelLists[0].pixels, (std::vector<Pixel>{{3, 4, 255, 0, 1}}));
  ASSERT_EQ(file->tables.size(), 2u);
  EXPECT_EQ(file->tables[0].columns, 3);
  // Values are stored flat across rows. Two rows of three columns span three text lines here, so a
  // row may wrap.
  EXPECT_EQ(file->tables[0].values, (std::vector<int>{1, 2, 3, 4, 5, -6}));
  // Each quoted character becomes its code point: 'A' is 65, ' ' is 32, ''' is 39, and Ö, written
  // as two UTF-8 bytes, is the single value 0xD6.
  EXPECT_EQ(file->tables[1].values, (std::vector<int>{65, 32, 39, 0xD6})) << "a quoted character is its code point";
  ASSERT_EQ(file->captionLists.size(), 1u);
  EXPECT_EQ(file->captionLists[0].name, "prompts");
  EXPECT_EQ(file->captionLists[0].captions,
            (std::vector<Caption>{{"SO IS", {0, 8, 10, -2}}, {"K\u00d6NIG & CO", {}}, {"", {}}}));
}

struct FaultCase {
  const char* what;
  const char* text;
  const char* where; // the start of the error message
};

// Makes test output show the case's description instead of the raw bytes of its struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }

class ArtTextFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ArtTextFaults, AreRefusedWithTheirLine) {
  std::string error;
  EXPECT_FALSE(parseArtText(GetParam().text, error));
  // rfind starting at position 0 can only match at the front, so this is a starts-with check.
  EXPECT_EQ(error.rfind(GetParam().where, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    ArtText, ArtTextFaults,
    ::testing::Values(
        FaultCase{"a symbol outside the legend", "map m\nlegend . none\nrows\n..\n.x\nend\n", "line 5"},
        FaultCase{"rows of two lengths", "map m\nlegend . none\nrows\n..\n...\nend\n", "line 5"},
        FaultCase{"a map that never ends", "map m\nlegend . none\nrows\n..\n", "line 1"},
        FaultCase{"a map without legend", "map m\nrows\n..\nend\n", "line 1"},
        FaultCase{"a channel above 255", "map m\nlegend . 1 2 256\nrows\n.\nend\n", "line 2"},
        FaultCase{"a symbol given twice", "map m\nlegend . none\nlegend . 1 2 3\nrows\n.\nend\n", "line 3"},
        FaultCase{"a pixel line of four numbers", "pixels p\n1 2 3 4\nend\n", "line 2"},
        FaultCase{"an empty pixel list", "pixels p\nend\n", "line 1"},
        FaultCase{"a word in a table", "table t 2\n1 x\nend\n", "line 2"},
        FaultCase{"a table whose last row is short", "table t 2\n1 2 3\nend\n", "line 1"},
        FaultCase{"two blocks of one name", "table t 1\n1\nend\npixels t\n1 1 1 1 1\nend\n", "line 4"},
        FaultCase{"a name that is no identifier", "table 9t 1\n1\nend\n", "line 1"},
        FaultCase{"two characters in one quote", "table t 1\n'AB'\nend\n", "line 2"},
        FaultCase{"a caption without quotes", "captions c\ncaption YES\nend\n", "line 2"},
        FaultCase{"a quote inside a caption", "captions c\ncaption \"SAY \"NO\"\"\nend\n", "line 2"},
        FaultCase{"a word after the caption", "captions c\ncaption \"YES\" 4\nend\n", "line 2"},
        FaultCase{"columns before any caption", "captions c\n0 8\nend\n", "line 2"},
        FaultCase{"a column too few", "captions c\ncaption \"NO, NO\"\n0 8 10 18\nend\n", "line 3"},
        FaultCase{"a second line of columns", "captions c\ncaption \"NO\"\n0 8\n0 8\nend\n", "line 4"},
        FaultCase{"a caption that is no UTF-8", "captions c\ncaption \"\xC3\"\nend\n", "line 2"},
        FaultCase{"an empty caption list", "captions c\nend\n", "line 1"},
        FaultCase{"an unknown block", "picture p\n", "line 1"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
      // Test names may hold only letters, digits and underscores, so everything else is dropped.
      // For example, "a caption that is no UTF-8" becomes "acaptionthatisnoUTF8".
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST(ArtText, TheHeaderNamesEveryBlockInItsSubsystem) {
  std::string error;
  const auto file = parseArtText("map m\nlegend # 1 2 3\nrows\n#\nend\npixels p\n0 0 4 5 6\nend\ntable t 1\n9\nend\n", error);
  ASSERT_TRUE(file) << error;
  // The subsystem name sets the namespace the generated header opens.
  const std::string header = writeArtHeader("icons", {*file});
  EXPECT_NE(header.find("namespace zel::art::icons::data {"), std::string::npos);
  // The two 1s come from the map's single row of a single symbol. The rows and legend arrays are
  // named after the map.
  EXPECT_NE(header.find("inline constexpr CharMap m{1, 1, mRows, mLegend};"), std::string::npos) << header;
  EXPECT_NE(header.find("inline constexpr NamedPixel p[] = {"), std::string::npos) << header;
  // A pixel line's last three numbers become a packColour call.
  EXPECT_NE(header.find("{0, 0, packColour(4, 5, 6)}"), std::string::npos) << header;
  EXPECT_NE(header.find("inline constexpr NumberTable t{1,"), std::string::npos) << header;
  const auto captions = parseArtText("captions c\ncaption \"OK\"\n3 11\ncaption \"LOOSE\"\nend\n", error);
  ASSERT_TRUE(captions) << error;
  const std::string captionHeader = writeArtHeader("ticker", {*captions});
  // Column arrays are named after the caption list, with the caption's index appended. Their
  // length goes into the span next to the caption's text.
  EXPECT_NE(captionHeader.find("inline constexpr int cColumns0[] = {3, 11};"), std::string::npos) << captionHeader;
  EXPECT_NE(captionHeader.find("{\"OK\", std::span<const int>(cColumns0, 2)},"), std::string::npos) << captionHeader;
  // A caption with no columns is written with an empty span.
  EXPECT_NE(captionHeader.find("{\"LOOSE\", {}},"), std::string::npos) << captionHeader;
}

} // namespace
} // namespace zel::art::text
