// The load combinations of ASCE 7-22 for a beam, given the sources of its
// loads (analysis/LoadSource.h). Wind and earthquake loads are out of the
// program's scope: no combination holds them.
//
// Allowable strength design (ASD, ASCE 7-22 2.4.1):
//   D
//   D + L
//   D + (Lr or S or R)
//   D + 0.75L + 0.75(Lr or S or R)
// Load and resistance factor design (LRFD, ASCE 7-22 2.3.1):
//   1.4D
//   1.2D + 1.6L + 0.5(Lr or S or R)
//   1.2D + 1.6(Lr or S or R) + L
// In the last the code lets the factor on L be 0.5 for most occupancies of
// a live load of 100 psf or less; the program does not know the occupancy,
// and takes 1.0 always, the factor that holds for every one.
//
// "(Lr or S or R)" is one combination for each of them the beam has; for a
// beam with none the term drops out. A source the beam does not have drops
// out of a combination's name and factors; a combination left with none of
// its sources is not made, but for D (1.4D), which always is: the own
// weight is D. Two combinations left with the same factors are
// made once, the first. The order is that of the list above, Lr, S, R in
// turn, and on a tie of demands the first governs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/LoadSource.h"

namespace torva {

enum class DesignBasis { Asd, Lrfd };

// "ASD", "LRFD".
std::string_view designBasisName(DesignBasis basis);

// The basis named by `text`, "asd" or "lrfd" in either case. False for any
// other text.
bool parseDesignBasis(std::string_view text, DesignBasis& basis);

struct LoadCombination {
  std::string name;       // "D + 0.75L + 0.75S", "1.2D + 1.6L": its terms as
                          // the list writes them, a factor of 1 unwritten
  SourceFactors factors;  // the factor of each source; 0 for one not in it
};

// The combinations of `basis` for a beam with the sources `present`
// (D counts as present whether or not it is set).
std::vector<LoadCombination> loadCombinations(DesignBasis basis, const SourceSet& present);

}  // namespace torva
