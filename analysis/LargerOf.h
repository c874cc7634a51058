// The selection rule of the beam diagrams: of several candidates, the first
// stands unless a later one is strictly greater. Candidates are compared
// signed and in the order given, so on equality the earlier one is kept
// (a not-a-number first candidate is never replaced).
#pragma once

namespace torva {

// x, replaced by y only if y > x.
inline float largerOf(float x, float y) { return y > x ? y : x; }

// largerOf(x, y), replaced by z only if z is greater still.
inline float largestOf(float x, float y, float z) { return largerOf(largerOf(x, y), z); }

}  // namespace torva
