#include <stdexcept>

#include "art/side_panel/side_panel_parts.h"

namespace zel::art::side_panel {
namespace {

constexpr int NumberFieldLeft = 192, NumberFieldWidth = 16;
constexpr int NumberTop = 6;

struct CostDigit {
  char digit;
  const CharMap& picture;
};

// The digits the badges have pictures for; a cost may use no other.
constexpr CostDigit costDigits[] = {
    {'0', data::cost_digit_0}, {'1', data::cost_digit_1}, {'5', data::cost_digit_5}, {'9', data::cost_digit_9}};

constexpr bool hasCostDigit(char digit) {
  for (const CostDigit& d : costDigits)
    if (d.digit == digit) return true;
  return false;
}

// A digit without a picture is refused rather than drawn as another digit.
constexpr const CharMap& costDigitPicture(char digit) {
  for (const CostDigit& d : costDigits)
    if (d.digit == digit) return d.picture;
  throw std::invalid_argument("no cost digit picture for this digit");
}

// A 1 is followed by four blank columns, a wide digit by two.
constexpr int gapAfter(char digit) { return digit == '1' ? 4 : 2; }

// The cost's digits from the left, in a fixed buffer so the width can be checked at compile time.
struct CostText {
  char digits[11] = {};
  int length = 0;
};

constexpr CostText costText(int32_t cost) {
  CostText text;
  do {
    for (int i = text.length; i > 0; --i) text.digits[i] = text.digits[i - 1];
    text.digits[0] = static_cast<char>('0' + cost % 10);
    ++text.length;
    cost /= 10;
  } while (cost > 0);
  return text;
}

constexpr int numberWidth(const CostText& text) {
  int width = 0;
  for (int i = 0; i < text.length; ++i) {
    if (!hasCostDigit(text.digits[i])) return -1;
    width += costDigitPicture(text.digits[i]).width + (i + 1 < text.length ? gapAfter(text.digits[i]) : 0);
  }
  return width;
}

// Every cost the command table charges must be drawn from digits the badge has pictures for and
// fit its field; a cost of 20 must not pass as a wrong number.
constexpr bool costsFitTheirBadges() {
  for (const Command& c : Commands) {
    if (c.icon != CommandIcon::CostBadge) continue;
    const int width = c.cost < 0 ? -1 : numberWidth(costText(c.cost));
    if (width < 0 || width > NumberFieldWidth) return false;
  }
  return true;
}
static_assert(costsFitTheirBadges(), "a badge's cost uses a digit without a cost digit picture, or is wider than its field");

} // namespace

void drawCostBadge(Picture& p, int32_t cost, int top) {
  drawCoinPicture(p, top);
  const CostText text = costText(cost);
  int x = NumberFieldLeft + (NumberFieldWidth - numberWidth(text)) / 2;
  for (int i = 0; i < text.length; ++i) {
    const CharMap& picture = costDigitPicture(text.digits[i]);
    paintMap(p, picture, x, top + NumberTop);
    x += picture.width + gapAfter(text.digits[i]);
  }
}

} // namespace zel::art::side_panel
