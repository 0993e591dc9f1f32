#include "art/titles/level_titles.h"

namespace zel::art::titles {

namespace {

// Level n is entry n - 1.
constexpr std::array<LevelTitle, LevelTitleCount> titles = {{
    {"ARISTOTLE", 800},                       // 1, philosopher
    {"LEONHARD EULER", 787},                  // 2, mathematician
    {"ISAAC NEWTON", 160},                    // 3, physicist
    {"GOTTFRIED WILHELM LEIBNIZ", 533},       // 4, mathematician
    {"DAVID HUME", 906},                      // 5, philosopher
    {"LUDWIG WITTGENSTEIN", 410},             // 6, philosopher
    {"RENE DESCARTES", 770},                  // 7, philosopher
    {"BERTRAND ARTHUR WILLIAM RUSSELL", 520}, // 8, logician
    {"JOHANN CARL FRIEDRICH GAUSS", 398},     // 9, mathematician
    {"KURT GÖDEL", 771},                      // 10, logician
    {"GALILEO GALILEI", 144},                 // 11, physicist
    {"GEORG WILHELM FRIEDRICH HEGEL", 517},   // 12, philosopher
    {"BLAISE PASCAL", 890},                   // 13, mathematician
    {"GOTTLOB FREGE", 263},                   // 14, logician
    {"FRANCIS BACON", 450},                   // 15, philosopher
    {"BERNHARD RIEMANN", 9},                  // 16, mathematician
    {"ARTHUR SCHOPENHAUER", 382},             // 17, philosopher
    {"JAMES CLERK MAXWELL", 755},             // 18, physicist
    {"DAVID HILBERT", 128},                   // 19, mathematician
    {"SOREN KIERKEGAARD", 501},               // 20, philosopher
    {"ALAN TURING", 874},                     // 21, mathematician
    {"JOHN STUART MILL", 247},                // 22, philosopher
    {"HENRI POINCARE", 620},                  // 23, mathematician
    {"ALFRED TARSKI", 993},                   // 24, logician
    {"MARTIN HEIDEGGER", 366},                // 25, philosopher
    {"PIERRE DE FERMAT", 739},                // 26, mathematician
    {"NIELS BOHR", 112},                      // 27, physicist
    {"EDMUND HUSSERL", 485},                  // 28, philosopher
    {"GEORG CANTOR", 858},                    // 29, mathematician
    {"GEORGE BOOLE", 231},                    // 30, logician
    {"KARL POPPER", 604},                     // 31, philosopher
    {"EMMY NOETHER", 977},                    // 32, mathematician
    {"JEAN-PAUL SARTRE", 350},                // 33, philosopher
    {"SRINIVASA RAMANUJAN", 723},             // 34, mathematician
    {"MAX PLANCK", 96},                       // 35, physicist
    {"SIMONE DE BEAUVOIR", 469},              // 36, philosopher
    {"PAUL MORPHY", 842},                     // 37, chess player
    {"JOHN VON NEUMANN", 215},                // 38, mathematician
    {"WILHELM STEINITZ", 588},                // 39, chess world champion
    {"EVARISTE GALOIS", 961},                 // 40, mathematician
    {"NICOLAUS COPERNICUS", 334},             // 41, astronomer
    {"MICHAEL FARADAY", 707},                 // 42, physicist
    {"ERWIN SCHRÖDINGER", 80},                // 43, physicist
    {"JOHANNES KEPLER", 453},                 // 44, astronomer
    {"WERNER HEISENBERG", 826},               // 45, physicist
    {"NIKOLA TESLA", 199},                    // 46, inventor
    {"PAUL DIRAC", 572},                      // 47, physicist
    {"JOSEPH FOURIER", 945},                  // 48, mathematician
    {"ERNEST RUTHERFORD", 318},               // 49, physicist
    {"MARIE SKLODOWSKA CURIE", 691},          // 50, physicist
    {"EDWIN POWELL HUBBLE", 64},              // 51, astronomer
    {"LUDWIG BOLTZMANN", 437},                // 52, physicist
    {"WOLFGANG PAULI", 810},                  // 53, physicist
    {"CHRISTIAAN HUYGENS", 183},              // 54, physicist
    {"BENJAMIN FRANKLIN", 890},               // 55, inventor
    {"WILHELM CONRAD RÖNTGEN", 929},          // 56, physicist
    {"ALEXANDER GRAHAM BELL", 302},           // 57, inventor
    {"ENRICO FERMI", 675},                    // 58, physicist
    {"WILLIAM ROWAN HAMILTON", 48},           // 59, mathematician
    {"HENDRIK ANTOON LORENTZ", 421},          // 60, physicist
    {"RICHARD FEYNMAN", 794},                 // 61, physicist
    {"SOPHIE GERMAIN", 167},                  // 62, mathematician
    {"ROBERT JAMES FISCHER", 760},            // 63, chess world champion
    {"HIKARU NAKAMURA", 913},                 // 64, chess player
    {"THOMAS ALVA EDISON", 150},              // 65, inventor
    {"NIELS HENRIK ABEL", 659},               // 66, mathematician
    {"EMANUEL LASKER", 32},                   // 67, chess world champion
    {"MAX BORN", 700},                        // 68, physicist
    {"MAGNUS CARLSEN", 380},                  // 69, chess world champion
    {"ANATOLY KARPOV", 380},                  // 70, chess world champion
    {"ALBERT CAMUS", 524},                    // 71, philosopher
    {"GARRY KASPAROV", 480},                  // 72, chess world champion
    {"LISE MEITNER", 270},                    // 73, physicist
    {"ALEXANDER ALEKHINE", 643},              // 74, chess world champion
    {"CHARLES SANDERS PEIRCE", 16},           // 75, philosopher
    {"STEPHEN HAWKING", 389},                 // 76, physicist
    {"ALBERT EINSTEIN", 560},                 // 77, physicist
    {"MAX VON LAUE", 135},                    // 78, physicist
    {"DMITRI MENDELEEV", 508},                // 79, chemist
    {"CHARLES ROBERT DARWIN", 881},           // 80, biologist
    {"ANTOINE LAVOISIER", 254},               // 81, chemist
    {"ANDREY KOLMOGOROV", 627},               // 82, mathematician
    {"GREGOR MENDEL", 0},                     // 83, biologist
    {"LOUIS PASTEUR", 373},                   // 84, biologist
    {"VIKTOR KORCHNOI", 746},                 // 85, chess player
    {"JOSEPH JOHN THOMSON", 119},             // 86, physicist
    {"JOSE RAUL CAPABLANCA", 492},            // 87, chess world champion
    {"MIKHAIL BOTVINNIK", 865},               // 88, chess world champion
    {"ALESSANDRO VOLTA", 238},                // 89, physicist
    {"MIKHAIL TAL", 611},                     // 90, chess world champion
    {"VASILY SMYSLOV", 984},                  // 91, chess world champion
    {"TIGRAN PETROSIAN", 357},                // 92, chess world champion
    {"BORIS SPASSKY", 730},                   // 93, chess world champion
    {"MAX EUWE", 103},                        // 94, chess world champion
    {"VLADIMIR KRAMNIK", 476},                // 95, chess world champion
    {"AKIBA RUBINSTEIN", 849},                // 96, chess player
    {"VISWANATHAN ANAND", 222},               // 97, chess world champion
    {"ALFRED NORTH WHITEHEAD", 595},          // 98, philosopher
    {"JUDIT POLGAR", 968},                    // 99, chess player
    {"VESELIN TOPALOV", 341},                 // 100, chess world champion
}};

} // namespace

const LevelTitle& levelTitle(int level) { return titles.at(static_cast<size_t>(level - 1)); }

lettering::CaptionLayout levelTitleLayout(int level) {
  const LevelTitle& title = levelTitle(level);
  return *lettering::setCaptionText(title.text, title.phase);
}

const std::array<QuotedTitlePerson, 12>& quotedTitlePersons() {
  static const std::array<QuotedTitlePerson, 12> persons = {{
      {1, "ARISTOTLE"},
      {6, "LUDWIG WITTGENSTEIN"},
      {7, "RENÉ DESCARTES"},
      {8, "BERTRAND RUSSELL"},
      {15, "FRANCIS BACON"},
      {55, "BENJAMIN FRANKLIN"},
      {63, "ROBERT JAMES FISCHER"},
      {65, "THOMAS ALVA EDISON"},
      {69, "MAGNUS CARLSEN"},
      {70, "ANATOLY KARPOV"},
      {72, "GARRY KASPAROV"},
      {77, "ALBERT EINSTEIN"},
  }};
  return persons;
}

} // namespace zel::art::titles
