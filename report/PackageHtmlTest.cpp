// The calculation package as HTML: the pages in order with their header
// texts, the exact rows of each table, the texts escaped for HTML and for
// the style sheet's margin boxes, and the drawings' ids kept unique. (How
// the document prints, in a real browser, is checked end to end in
// tests/package_run.sh.)
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PackageFixtures.h"
#include "report/PackageHtml.h"

namespace torva {
namespace {

std::size_t countOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

// The pieces must stand in `html` in this order.
void expectInOrder(const std::string& html, const std::vector<std::string>& pieces) {
  std::size_t at = 0;
  for (const std::string& piece : pieces) {
    const std::size_t found = html.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << piece;
    at = found + piece.size();
  }
}

TEST(PackageHtml, AScheduleHasItsSummaryPageThenAPagePerBeam) {
  const std::string html = packageHtml(samplePackage(true));
  expectInOrder(
      html,
      {"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n",
       "<title>Floor 2 framing - calculation package</title>", "<section class=\"page summary\"",
       "<h1>Beam schedule floor2.csv</h1>\n<p>3 beams; a page for each follows.</p>",
       "<tr><td>T-2</td><td>W 21 x 44</td><td>live deflection</td><td>0.888</td>"
       "<td>R1 21.00 kips up; R2 21.00 kips up</td></tr>\n"
       "<tr><td>B-2</td><td>W 18 x 35</td><td>bending</td><td>0.96</td>"
       "<td>R1 17.00 kips up; R2 17.00 kips up</td></tr>\n"
       "<tr class=\"fails\"><td>X-1</td><td colspan=\"4\">Not designed: no section of the table "
       "is strong enough (Sx req 303030.30 in3)</td></tr>\n",
       "<section class=\"page beam\" id=\"beam-1\">", "<br>Page 2 of 4</div>", "<h2>Beam T-2</h2>",
       "<section class=\"page beam\" id=\"beam-2\">", "<br>Page 3 of 4</div>", "<h2>Beam B-2</h2>",
       "<section class=\"page beam\" id=\"beam-3\">", "<br>Page 4 of 4</div>", "<h2>Beam X-1</h2>",
       "<p class=\"not-designed\">Not designed: no section of the table is strong enough",
       "</main>\n</body>\n</html>\n"});
  // Every page ends with the tables that designed it.
  EXPECT_EQ(countOf(html,
                    "<p class=\"tables\">Tables: beam table /usr/share/torva/BEAMTAB.DAT, check "
                    "value 1A2B3C4D</p>\n</section>\n"),
            4u);
  // Every page opens with the header texts.
  EXPECT_EQ(countOf(html,
                    "<header class=\"sheet-head\">\n<div><span class=\"company\">Brix "
                    "Engineering</span><br>Engineer: <span class=\"engineer\">J. Doe</span>"
                    "</div>\n<div><span class=\"title\">Floor 2 framing</span><br>Date: "
                    "<span class=\"date\">2024-06-01</span><br>"),
            4u);
  // A beam not designed has no selection, checks or drawing.
  const std::string notDesigned = html.substr(html.find("id=\"beam-3\""));
  EXPECT_EQ(notDesigned.find("Selected section"), std::string::npos);
  EXPECT_EQ(notDesigned.find("<table class=\"checks\">"), std::string::npos);
}

TEST(PackageHtml, ABeamsPageInItsOrderWithEveryTable) {
  const std::string html = packageHtml(samplePackage(false));
  EXPECT_EQ(html.find("summary"), std::string::npos);
  expectInOrder(
      html,
      {"<br>Page 1 of 3</div>\n</header>\n"
       "<h2>Beam T-2</h2>\n<p class=\"cases\">Load Case 1 - SIMPLE BEAM - 50 KSI<br>UNIFORMLY "
       "DISTRIBUTED LOAD</p>\n",
       "<p class=\"selected-section\">Selected section <strong>W 21 x 44</strong></p>\n"
       "<p>Governing check <strong class=\"governing\">live deflection</strong>, utilisation "
       "<strong class=\"utilisation\">0.888</strong></p>\n"
       "<p>Method: classic allowable stress</p>\n<h4>Criteria in force</h4>\n"
       "<pre class=\"criteria\">bending  fb &lt;= Fb, compression flange braced throughout\n"
       "live     span/360 under 0.625 of the entered loads\nsections W\n</pre>\n"
       "<h4>Why this section</h4>\n",
       "<thead><tr><th scope=\"col\">Load</th><th scope=\"col\">Value</th><th "
       "scope=\"col\">Source</th></tr></thead>\n<tbody>\n<tr><td>span l</td><td>420 in</td><td>"
       "</td></tr>\n<tr><td>w</td><td>0.1 kip/in</td><td>as entered</td></tr>\n</tbody></table>\n"
       "<p>No load combinations: the strength checks take the loads as entered.</p>\n",
       "<th scope=\"col\">Check</th><th scope=\"col\">Demand</th><th scope=\"col\">Capacity</th>"
       "<th scope=\"col\">Ratio</th><th scope=\"col\">Clause</th><th scope=\"col\">Result</th>",
       "<tr><td>bending</td><td>fb 27.02 ksi</td><td>Fb 33.00 ksi</td><td class=\"number\">0.819"
       "</td><td>classic allowable stress: 0.66 Fy, compact section</td><td>passes</td></tr>\n",
       "<tr><td>live deflection</td><td>1.036 in (span/405)</td><td>1.167 in (span/360)</td>"
       "<td class=\"number\">0.888</td><td>live-load limit span/360, E = 29,000 ksi</td>"
       "<td>passes</td></tr>\n</tbody></table>\n",
       "<h4>Checks not made</h4>\n<ul class=\"not-made\">\n<li><strong>total deflection</strong>: "
       "no limit given</li>\n",
       "<h3>Sections passed over</h3>\n",
       "<tr><td>W 18 x 40</td><td>the strength checks&apos; choice</td><td>live deflection</td>"
       "<td>span/294 &lt; span/360</td><td class=\"number\">1.223</td></tr>\n",
       "<h3>Reactions</h3>\n",
       "<tr><td>R2</td><td>pinned</td><td>420.00 in</td><td>21.00 kips up</td><td></td></tr>\n",
       "<figure class=\"drawing\">\n<svg xmlns=\"http://www.w3.org/2000/svg\"",
       "</svg>\n<figcaption>", "<h2>Beam B-2</h2>", "<p>None: no lighter section was judged.</p>",
       "<h2>Beam X-1</h2>"});
}

// A run that writes its pages one at a time joins the pieces into the
// same document, each beam's page made from its record alone.
TEST(PackageHtml, ThePiecesMakeTheDocument) {
  for (const bool schedule : {true, false}) {
    const CalculationPackage package = samplePackage(schedule);
    const std::size_t first = schedule ? 2 : 1;
    const std::size_t pages = package.beams.size() + first - 1;
    std::string html = packageHtmlHead(package.header);
    if (schedule) {
      std::vector<std::string> rows;
      for (const PackageBeam& beam : package.beams) rows.push_back(packageSummaryRow(beam));
      html += packageSummaryPage(package.header, package.scheduleName, rows, pages);
    }
    for (std::size_t i = 0; i < package.beams.size(); ++i) {
      html += packageBeamPage(package.header, package.beams[i], {i + 1, i + first, pages});
    }
    EXPECT_EQ(html + packageHtmlEnd(), packageHtml(package)) << schedule;
  }
}

TEST(PackageHtml, AFailingCheckAndLoadCombinations) {
  CalculationPackage package = samplePackage(false);
  PackageBeam& beam = package.beams[0];
  beam.checks[0].passes = false;
  beam.combinations = {"D + L", "D + 0.75 L + 0.75 S"};
  const std::string html = packageHtml(package);
  EXPECT_NE(html.find("<tr class=\"fails\"><td>bending</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>fails</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("<h4>Load combinations</h4>\n<ul class=\"combinations\">\n<li>D + L</li>\n"
                      "<li>D + 0.75 L + 0.75 S</li>\n</ul>\n"),
            std::string::npos);
  EXPECT_EQ(countOf(html, "No load combinations"), 2u);  // B-2 and X-1
}

TEST(PackageHtml, ARunWithoutABeamSaysSo) {
  CalculationPackage package;
  package.header.company = "Brix Engineering";
  const std::string html = packageHtml(package);
  EXPECT_NE(html.find("<title>Beam design - calculation package</title>"), std::string::npos);
  EXPECT_NE(html.find("<p>No beam was designed in this run.</p>"), std::string::npos);
}

// The header on every printed sheet: the margin boxes of the page rule.
TEST(PackageHtml, EverySheetCarriesTheHeaderAndItsNumber) {
  const std::string html = packageHtml(samplePackage(true));
  expectInOrder(html, {"@page {\n  @top-left { content: \"Brix Engineering\\A Engineer: J. Doe\";",
                       "  @top-center { content: \"Floor 2 framing\\A Date: 2024-06-01\";",
                       "  @top-right { content: \"Page \" counter(page) \" of \" counter(pages);",
                       "</style>"});
}

// A page designed under another header keeps it, on the screen and on
// every sheet it prints on: a named page for each other header, taken by
// the pages of its beams; a page of the package's header needs none.
TEST(PackageHtml, APageKeepsTheHeaderItWasDesignedUnder) {
  CalculationPackage package = samplePackage(false);
  PackageHeader earlier = package.header;
  earlier.company = "Old & Co";
  earlier.title = "Roof";
  package.beams[0].header = earlier;
  package.beams[1].header = package.header;
  package.beams[2].header = earlier;
  const std::string html = packageHtml(package);
  expectInOrder(html,
                {"<title>Floor 2 framing - calculation package</title>",
                 "@page {\n  @top-left { content: \"Brix Engineering\\A Engineer: J. Doe\";",
                 "@page sheet-1 {\n  @top-left { content: \"Old & Co\\A Engineer: J. Doe\"; "
                 "white-space: pre-wrap; font: 8pt sans-serif; vertical-align: bottom; }\n"
                 "  @top-center { content: \"Roof\\A Date: 2024-06-01\"; white-space: pre-wrap; "
                 "font: 8pt sans-serif; vertical-align: bottom; }\n}\n"
                 "#beam-1, #beam-3 { page: sheet-1; }\n</style>"});
  EXPECT_EQ(countOf(html, "@page sheet-"), 1u);
  const auto page = [&html](int beam) {
    const std::size_t at = html.find("id=\"beam-" + std::to_string(beam) + "\"");
    return html.substr(at, html.find("</header>", at) - at);
  };
  EXPECT_NE(page(1).find("<span class=\"company\">Old &amp; Co</span>"), std::string::npos);
  EXPECT_NE(page(1).find("<span class=\"title\">Roof</span>"), std::string::npos);
  EXPECT_NE(page(2).find("<span class=\"company\">Brix Engineering</span>"), std::string::npos);
  EXPECT_NE(page(3).find("<span class=\"company\">Old &amp; Co</span>"), std::string::npos);

  // Every page under the package's header: the document as without them.
  CalculationPackage same = samplePackage(false);
  const std::string plain = packageHtml(same);
  for (PackageBeam& beam : same.beams) beam.header = same.header;
  EXPECT_EQ(packageHtml(same), plain);
  EXPECT_EQ(plain.find("sheet-1"), std::string::npos);
}

// Texts of the record cannot make markup, in the body or in the style
// sheet.
TEST(PackageHtml, TextsAreEscaped) {
  CalculationPackage package = samplePackage(true);
  package.header.company = "A&B \"</style><script>\"";
  package.beams[0].mark = "<b>1</b>";
  package.beams[0].checks[0].clause = "x < y & z";
  const std::string html = packageHtml(package);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_EQ(countOf(html, "</style>"), 1u);
  EXPECT_NE(html.find("<span class=\"company\">A&amp;B &quot;&lt;/style&gt;&lt;script&gt;&quot;"
                      "</span>"),
            std::string::npos);
  EXPECT_NE(html.find("content: \"A&B \\\"\\3C /style>\\3C script>\\\"\\A Engineer: J. Doe\";"),
            std::string::npos);
  EXPECT_NE(html.find("<h2>Beam &lt;b&gt;1&lt;/b&gt;</h2>"), std::string::npos);
  EXPECT_NE(html.find("<td>x &lt; y &amp; z</td>"), std::string::npos);
}

TEST(PackageHtml, CssStrings) {
  const struct {
    std::string text;
    std::string css;
  } cases[] = {
      {"", "\"\""},
      {"Brix Engineering", "\"Brix Engineering\""},
      {"say \"yes\"", "\"say \\\"yes\\\"\""},
      {"C:\\work", "\"C:\\\\work\""},
      {"one\ntwo", "\"one\\A two\""},
      {"</style>", "\"\\3C /style>\""},
      {"tab\there\x7f", "\"tab?here?\""},
      {"Tr\xc3\xa4ger \xc3\x9c"
       "1",
       "\"Tr\xc3\xa4ger \xc3\x9c"
       "1\""},                  // UTF-8 stays
      {"caf\xe9", "\"caf?\""},  // a byte of no UTF-8 sequence
      {"\xc2\x85", "\"?\""},    // a C1 control character
  };
  for (const auto& c : cases) EXPECT_EQ(cssString(c.text), c.css) << c.text;
}

// The drawing goes in without its XML declaration, its ids prefixed; it
// refers to nothing by id, so the prefix breaks no reference.
TEST(PackageHtml, DrawingsInlineWithUniqueIds) {
  const std::string svg = sampleDrawing();
  ASSERT_TRUE(svg.starts_with("<?xml"));
  EXPECT_EQ(svg.find("url(#"), std::string::npos);
  EXPECT_EQ(svg.find("href"), std::string::npos);
  const std::string inlined = inlineSvg(svg, "beam-2-");
  EXPECT_TRUE(inlined.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_EQ(countOf(inlined, " id=\""), countOf(inlined, " id=\"beam-2-"));
  // The extremes of a simple span (shear max and min, moment and deflection
  // max), its two reactions and the chosen and model lines of its title block.
  EXPECT_EQ(countOf(inlined, " id=\"beam-2-"), 8u);
  EXPECT_EQ(inlineSvg("<svg><text id=\"a\">x</text></svg>", "p-"),
            "<svg><text id=\"p-a\">x</text></svg>\n");

  CalculationPackage package = samplePackage(true);
  package.beams[1].drawing = svg;
  const std::string html = packageHtml(package);
  std::set<std::string> ids;
  std::size_t count = 0;
  for (std::size_t at = html.find(" id=\""); at != std::string::npos;
       at = html.find(" id=\"", at + 1)) {
    const std::size_t from = at + 5;
    ids.insert(html.substr(from, html.find('"', from) - from));
    ++count;
  }
  EXPECT_EQ(ids.size(), count);
  EXPECT_EQ(count, 1u + 3u + 8u + 8u);  // the summary, the pages, two drawings
  EXPECT_EQ(countOf(html, "<?xml"), 0u);
}

}  // namespace
}  // namespace torva
