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
    lines.line2 = type->supportLine;
    lines.line3 = type->loadLine;
  }
  return lines;
}

}  // namespace torva
