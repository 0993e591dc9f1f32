#pragma once
// The words of the saying, quotation, formula and credit captions, in sprite order from the first
// saying caption.

#include <span>

namespace zel::art::sayings {

struct SayingText {
  const char* line1; // UTF-8 capitals
  const char* line2; // null for a one-line caption
};

std::span<const SayingText> sayingTexts();

} // namespace zel::art::sayings
