// Writes the hand-built calculation package of report/testsupport to the
// file named by its argument, for the browser tests of its layout
// (tests/package_run.sh): "schedule" as a second argument gives the
// schedule's package, with its summary page.
#include <cstdio>
#include <string>
#include <string_view>

#include "PackageFixtures.h"
#include "report/PackageHtml.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: package_sample FILE [schedule]\n", stderr);
    return 2;
  }
  const bool schedule = argc > 2 && std::string_view(argv[2]) == "schedule";
  const std::string html = torva::packageHtml(torva::samplePackage(schedule));
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr || std::fwrite(html.data(), 1, html.size(), file) != html.size() ||
      std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
