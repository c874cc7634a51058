/*
 * Turns a beam's designation and load types into the name of its drawing, keeps the names of one
 * run apart, and writes the drawing to disk. nextSvgFileName builds on svgFileName and records its
 * result in the caller's SvgNames, the one thing carried from drawing to drawing. writeSvgFile
 * then joins folder and name, and refuses a clash with the run's other outputs before it touches
 * the file.
 */
#include "report/SvgFile.h"

#include <sys/stat.h>

#include <algorithm>

#include "io/FileFault.h"
#include "io/WholeFile.h"

namespace torva {

namespace {

constexpr std::size_t kLongestDesignation = 60;
constexpr std::size_t kLongestLoadTypes = 100;

bool kept(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

std::string svgFileName(std::string_view designation, std::string_view loadTypes) {
  std::string safe;
  for (char c : designation) {
    if (kept(c)) {
      safe += c;
    } else if (safe.empty() || safe.back() != '_') {
      // Only a dropped character merges into a "_" before it: "a_ b" gives "a_b", but "a _b" gives
      // "a__b".
      safe += '_';
    }
  }
  auto trim = [&safe] {
    const std::size_t first = safe.find_first_not_of("_-");
    if (first == std::string::npos) {
      safe.clear();
      return;
    }
    safe.erase(0, first);
    safe.erase(safe.find_last_not_of("_-") + 1);
  };
  trim();
  if (safe.size() > kLongestDesignation) {
    safe.resize(kLongestDesignation);
    // The cut can bare a "_" or "-" at the end: 59 letters, a blank and a letter are cut to 60
    // characters, then trimmed to 59.
    trim();
  }
  if (safe.empty()) safe = "beam";
  // A beam of the user's choice ("beam", or load type 0) has no load type.
  if (loadTypes == "beam" || loadTypes == "0") return safe + "_beam.svg";
  std::string types;
  for (const char c : loadTypes) {
    if ((c >= '0' && c <= '9') || c == '+') types += c;
  }
  if (types.size() > kLongestLoadTypes) {
    // The search may land on index 100 itself, which keeps exactly 100 characters; with no "+" to
    // cut at, the digits are cut at 100.
    const std::size_t plus = types.rfind('+', kLongestLoadTypes);
    types.resize(plus == std::string::npos || plus == 0 ? kLongestLoadTypes : plus);
  }
  const bool several = types.find('+') != std::string::npos;
  return safe + (several ? "_load_types_" : "_load_type_") + types + ".svg";
}

std::string nextSvgFileName(SvgNames& names, std::string_view designation,
                            std::string_view loadTypes) {
  const std::string first = svgFileName(designation, loadTypes);
  std::string name = first;
  const auto given = [&names](const std::string& candidate) {
    return std::find(names.given.begin(), names.given.end(), candidate) != names.given.end();
  };
  const std::string stem = first.substr(0, first.size() - std::string_view(".svg").size());
  for (int n = 2; given(name); ++n) name = stem + "_" + std::to_string(n) + ".svg";
  names.given.push_back(name);
  return name;
}

std::string svgFileFault(std::string_view path, std::string_view fault) {
  return fileFault(path, std::string(fault) +
                             "; check that the folder given with --svg exists and can be written");
}

bool writeSvgFile(std::string_view directory, std::string_view name, std::string_view document,
                  std::string& path, bool& replaced, std::string& message,
                  std::span<const RunFile> kept) {
  path = std::string(directory);
  if (path.empty()) path = ".";
  if (path.back() != '/') path += '/';
  path += name;
  replaced = false;
  const RunFile drawing{path, "the drawing"};
  if (!checkOutputsApart(kept, {&drawing, 1}, message)) return false;
  struct stat before {};
  // lstat looks at the name itself, so a link whose target is gone still counts. It must run
  // before the write creates the name, and its answer stands even when the write then fails.
  replaced = ::lstat(path.c_str(), &before) == 0;
  FileFailure failure;
  if (!writeWholeFile(path, document, failure)) {
    message = svgFileFault(path, failure.reason);
    return false;
  }
  message.clear();
  return true;
}

}  // namespace torva
