#include "art/side_panel/panel_elements.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_data.h"

#include <string>

namespace zel::art::side_panel {
namespace {

constexpr int NumberFieldLeft = 192, NumberFieldWidth = 16;
constexpr int NumberTop = 6;

// The badges' costs use only these four digits.
const CharMap& costDigit(char digit) {
  switch (digit) {
  case '0': return data::cost_digit_0;
  case '1': return data::cost_digit_1;
  case '5': return data::cost_digit_5;
  default: return data::cost_digit_9;
  }
}

// A 1 is followed by four blank columns, a wide digit by two.
int gapAfter(char digit) { return digit == '1' ? 4 : 2; }

int numberWidth(const std::string& text) {
  int width = 0;
  for (size_t i = 0; i < text.size(); ++i) width += costDigit(text[i]).width + (i + 1 < text.size() ? gapAfter(text[i]) : 0);
  return width;
}

} // namespace

void drawCostBadge(Picture& p, int cost, int top) {
  drawCoinPicture(p, top);
  const std::string text = std::to_string(cost);
  int x = NumberFieldLeft + (NumberFieldWidth - numberWidth(text)) / 2;
  for (char digit : text) {
    paintMap(p, costDigit(digit), x, top + NumberTop);
    x += costDigit(digit).width + gapAfter(digit);
  }
}

} // namespace zel::art::side_panel
