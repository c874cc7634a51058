// The selection menu under the results: P prints the report, N starts a
// new problem, S lists the next group of heavier sections, Q quits. Other
// keys, function keys included, are ignored without a word.
#pragma once

#include <string_view>

#include "app/Session.h"
#include "console/Console.h"
#include "console/Printer.h"

namespace torva {

inline constexpr std::string_view kMenuText =
    "SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ? ";
inline constexpr std::string_view kNoFurtherBeams = "NO FURTHER BEAMS IN THE TABLE";

enum class MenuChoice {
  Quit,        // Q: the program ends
  NewProblem,  // dialogue from the designation question: after N, or after
               // S found loads it cannot check (the framed message was shown)
};

// Shows the menu text and acts on keys until Q, N, or a failed S pass.
MenuChoice runSelectionMenu(Console& console, Printer& printer, Session& session);

}  // namespace torva
