#include "art/sayings/saying_texts.h"

#include <array>

namespace zel::art::sayings {

namespace {

// The names on the author and credit lines are ours to choose. Each stays narrower than the line
// above it and has nothing below the baseline (no Q, no comma), so every caption keeps its size,
// its second line's row and its place in the ticker box. Width is the name's lettering in columns.
//   quotations: SOCRATES 58 (also the author of ticker items 40, 57 and 58),
//               LUCIUS ANNAEUS SENECA 148, HORACE 45 (both of his quotations set it alike),
//               OVID 25
//   credits, all invented so that nobody real is credited: the cover artist's nickname
//               ZYPHER 46 (ticker item 1's), the handle MOSSWIRE 66, the first name EVA 21, the icon sites
//               ICONDEN.EXAMPLE 108 and ICONS.EXAMPLE 92 (a reserved domain, so no real site),
//               the handle INKBADGER 64, the firm BLINKWERK AG 88
constexpr std::array<SayingText, 31> texts = {{
    {"BIS VIVIT QUI BENE VIVIT", nullptr},
    {"NIL DESPERANDUM", nullptr},
    {"PER ASPERA AD ASTRA", nullptr},
    {"THE TRUTH SHALL MAKE YOU FREE", nullptr},
    {"VINCIT QUI SE VINCIT", nullptr},
    {"AUT VIAM INVENIAM AUT FACIAM", nullptr},
    {"TO ERR IS HUMAN", nullptr},
    {"MUCH IN LITTLE", nullptr},
    {"MEMENTO MORI", nullptr},
    {"NOTHING IN EXCESS", nullptr},
    {"NOSCE TE IPSUM", "SOCRATES"},
    {"EVERYTHING HAPPENS", "FOR A REASON"},
    {"ALAS, THE FLEETING YEARS", "SLIP AWAY"},
    {"TIME FLIES", nullptr},
    {"AS YOU SOW SO WILL YOU REAP", nullptr},
    {"A WORD IS ENOUGH", "FOR A WISE MAN"},
    {"THE RESULT VALIDATES THE DEEDS", nullptr},
    {"TOMORROW WE BELIEVE,", "BUT NOT TODAY"},
    {"LET US DRINK, FOR WE MUST DIE", "LUCIUS ANNAEUS SENECA"},
    {"WARS, THE HORROR OF MOTHERS", "HORACE"},
    {"HONOUR TO THE VANQUISHED", nullptr},
    {"BY THE FAVOUR OF THE HEAVENS", "HORACE"},
    {"THE GODS SEE VIRTUOUS DEEDS", "OVID"},
    {"E=MC\u00B2", nullptr},
    {"COVER BY", "ZYPHER"},
    {"GRAPHICS ELEMENTS BY", "MOSSWIRE"},
    {"GREETINGS TO", "EVA"},
    {"SPECIAL THANKS TO", "ICONDEN.EXAMPLE"},
    {"SPECIAL THANKS TO", "ICONS.EXAMPLE"},
    {"GRAPHICS ELEMENTS BY", "INKBADGER"},
    {"GRAPHICS ELEMENTS BY", "BLINKWERK AG"},
}};

} // namespace

std::span<const SayingText> sayingTexts() { return texts; }

} // namespace zel::art::sayings
