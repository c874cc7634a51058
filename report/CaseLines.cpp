/*
 * Builds the title lines of a problem from its load type number or, for a beam of the user's
 * choice, from its supports and loads. Both functions append numbers with numberText, whose text
 * brings its own leading blank. Units are metric only when `metric` is exactly 1.
 */
#include "report/CaseLines.h"

#include "analysis/LoadType.h"
#include "console/NumberText.h"

namespace torva {

CaseLines caseLinesOf(int loadType, float Fy, int metric) {
  const LoadType* type = findLoadType(loadType);
  CaseLines lines;
  lines.line1 = "Load Case";
  lines.line1 += numberText(static_cast<float>(loadType));
  if (type != nullptr) lines.line1 += supportTitle(type->support);
  lines.line1 += numberText(Fy);
  lines.line1 += metric == 1 ? " MPa" : " KSI";
  if (type != nullptr) {
    // Both are views, not copies, so the load type's text must outlive the returned lines. For an
    // unknown number they stay empty.
    lines.line2 = type->supportLine;
    lines.line3 = type->loadLine;
  }
  return lines;
}

namespace {

std::string upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

BeamCaseLines caseLinesOfBeam(const LoadedBeam& beam, float Fy, int metric) {
  const std::vector<PartOfBeam> parts = partsOf(beam.supports, beam.length);
  const int spans = spanCount(parts);
  std::string shape;
  if (spans == 0) {
    shape = "CANTILEVER";
  } else {
    shape = std::to_string(spans) + (spans == 1 ? " SPAN" : " SPANS");
    const bool left = !parts.empty() && parts.front().overhang;
    // With a single part, front and back are the same one; the size test keeps it from counting as
    // an overhang at both ends.
    const bool right = parts.size() > 1 && parts.back().overhang;
    if (left && right) shape += ", OVERHANGS BOTH ENDS";
    if (left && !right) shape += ", OVERHANG LEFT";
    if (right && !left) shape += ", OVERHANG RIGHT";
  }
  BeamCaseLines lines;
  lines.line1 =
      "Load Case beam - " + shape + " -" + numberText(Fy) + (metric == 1 ? " MPa" : " KSI");
  lines.line2 = "SUPPORTS " + upper(supportsText(beam.supports));
  const std::size_t loads = beam.loads.size();
  lines.line3 = std::to_string(loads) + (loads == 1 ? " LOAD" : " LOADS") + ", LENGTH" +
                numberText(static_cast<float>(beam.length)) + (metric == 1 ? " M" : " IN.");
  return lines;
}

}  // namespace torva
