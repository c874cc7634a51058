/*
 * Builds a calculation package as HTML text, bottom up: small helpers return escaped elements,
 * rows and lists, section builders join them into the parts of a beam's page, and the public
 * functions at the end join pages into a document. Nothing is kept between calls; each function
 * reads only its arguments and returns a new string. That is why page and beam numbers must come
 * from the caller, as packageHtml does when it counts them. Texts of the record take one of two
 * ways out, through escaped() into markup or through cssString() into the style sheet. Several
 * helpers leave tags open for a later one to close, so the pieces must be joined in order: head,
 * summary, beam pages, end.
 */
#include "report/PackageHtml.h"

#include <cstddef>
#include <vector>

#include "console/Utf8Text.h"
#include "report/SvgDrawing.h"

namespace torva {

namespace {

// The style sheet. Sizes are those of print; on the screen the pages stand
// one below the other at the width of a sheet.
constexpr std::string_view kStyle = R"css(
html { color: #111; background: #fff; }
body { margin: 0 auto; max-width: 186mm; padding: 6mm; font: 9.5pt/1.35 "DejaVu Sans", Helvetica, Arial, sans-serif; }
h1, h2 { font-size: 14pt; margin: 3mm 0 1mm; }
h3 { font-size: 11pt; margin: 4mm 0 1mm; border-bottom: 0.3mm solid #1f4e9c; }
h4 { font-size: 9.5pt; margin: 2mm 0 1mm; }
h1, h2, h3, h4 { break-after: avoid; page-break-after: avoid; }
p, ul { margin: 1mm 0; }
.page + .page { break-before: page; page-break-before: always; margin-top: 12mm; border-top: 0.5mm dashed #999; }
.sheet-head { display: flex; justify-content: space-between; gap: 4mm; font-size: 8.5pt; border-bottom: 0.3mm solid #111; padding-bottom: 1mm; }
.sheet-head div + div { text-align: right; }
.cases { font-style: italic; }
.loads, .reactions, .not-made { break-inside: avoid; page-break-inside: avoid; }
.selected { break-inside: avoid; page-break-inside: avoid; background: #eef3fb; padding: 1mm 3mm 2mm; border-left: 1mm solid #1f4e9c; }
.selected-section { font-size: 12pt; }
pre.criteria { margin: 1mm 0; font: 8pt/1.3 "DejaVu Sans Mono", "Liberation Mono", monospace; white-space: pre-wrap; overflow-wrap: anywhere; }
table { width: 100%; border-collapse: collapse; table-layout: fixed; font-size: 8.5pt; }
th, td { border: 0.2mm solid #888; padding: 0.6mm 1.2mm; text-align: left; vertical-align: top; overflow-wrap: anywhere; }
th { background: #e4e4e4; }
td.number { text-align: right; font-variant-numeric: tabular-nums; }
tr { break-inside: avoid; page-break-inside: avoid; }
thead { display: table-header-group; }
tr.fails td { background: #fbe3e3; }
.not-designed { font-weight: bold; color: #8b0000; }
figure.drawing { margin: 3mm 0 0; break-inside: avoid; page-break-inside: avoid; }
figure.drawing svg { display: block; width: 100%; height: auto; max-height: 200mm; }
figcaption { font-size: 8.5pt; }
p.tables { margin-top: 3mm; font-size: 7.5pt; color: #444; overflow-wrap: anywhere; }
col.w9 { width: 9%; } col.w10 { width: 10%; } col.w12 { width: 12%; } col.w14 { width: 14%; }
col.w17 { width: 17%; } col.w18 { width: 18%; } col.w19 { width: 19%; } col.w23 { width: 23%; }
col.w24 { width: 24%; } col.w25 { width: 25%; } col.w26 { width: 26%; } col.w33 { width: 33%; }
col.w34 { width: 34%; } col.w35 { width: 35%; } col.w40 { width: 40%; }
@page { margin: 24mm 14mm 14mm; }
@media print {
  body { max-width: none; padding: 0; }
  .page + .page { margin-top: 0; border-top: 0; }
  .sheet-head { display: none; }
}
)css";

// Record texts must pass here exactly once on their way into markup. A second pass would turn
// "&lt;" into "&amp;lt;" and show the entity to the reader.
std::string escaped(std::string_view text) { return xmlText(text); }

// <tag>text</tag>, the text escaped.
std::string element(std::string_view tag, std::string_view text, std::string_view attributes = "") {
  // Only the text is escaped. The tag and the attributes go in as they are, so they must be
  // literals of this code, and the attributes must bring their own leading space: "
  // class=\"number\"" gives <td class="number">.
  std::string html = "<" + std::string(tag) + std::string(attributes) + ">";
  html += escaped(text);
  html += "</" + std::string(tag) + ">";
  return html;
}

// The cells are views read only during the call, so a temporary such as the result of
// reactionsText() may be passed directly. The cells are plain; a row with a class on it or on one
// of its cells is put together by its caller.
std::string row(std::initializer_list<std::string_view> cells) {
  std::string html = "<tr>";
  for (std::string_view cell : cells) html += element("td", cell);
  return html + "</tr>\n";
}

// A table with `widths` (percentages, each of a col.wN rule of the style
// sheet) for its columns and `heads` above
// them; the caller adds the rows and "</tbody></table>".
std::string tableStart(std::string_view tableClass, std::initializer_list<int> widths,
                       std::initializer_list<std::string_view> heads) {
  // Widths and heads pair up by position and nothing checks that their counts agree. With the
  // fixed table layout the columns follow these widths and not the content, so each list adds up
  // to 100, as 40 + 35 + 25 for the loads. A width with no col.wN rule in kStyle would have no
  // effect.
  std::string html = "<table class=\"" + std::string(tableClass) + "\"><colgroup>";
  for (int width : widths) html += "<col class=\"w" + std::to_string(width) + "\">";
  html += "</colgroup>\n<thead><tr>";
  for (std::string_view head : heads) html += element("th", head, " scope=\"col\"");
  html += "</tr></thead>\n<tbody>\n";
  return html;
}

// An empty vector would still give an empty ul, so the callers test for that first.
std::string list(std::string_view listClass, const std::vector<std::string>& items) {
  std::string html = "<ul class=\"" + std::string(listClass) + "\">\n";
  for (const std::string& item : items) html += element("li", item) + "\n";
  return html + "</ul>\n";
}

// The header texts that open every page on the screen; in print they stand
// in the margin of every sheet instead.
std::string sheetHead(const PackageHeader& header, std::string_view place) {
  std::string html = "<header class=\"sheet-head\">\n<div>";
  html += element("span", header.company, " class=\"company\"") + "<br>Engineer: ";
  html += element("span", header.engineer, " class=\"engineer\"") + "</div>\n<div>";
  html += element("span", header.title, " class=\"title\"") + "<br>Date: ";
  html += element("span", header.date, " class=\"date\"") + "<br>";
  html += escaped(place) + "</div>\n</header>\n";
  return html;
}

// The margin boxes of the header texts.
std::string headerBoxes(const PackageHeader& header) {
  // The two texts are joined before quoting so that they form one CSS string. cssString turns the
  // line feed into \A, and pre-wrap is what makes it break the line; under normal white space it
  // would collapse to a space.
  std::string css =
      "  @top-left { content: " + cssString(header.company + "\nEngineer: " + header.engineer) +
      "; white-space: pre-wrap; font: 8pt sans-serif; vertical-align: bottom; }\n";
  css += "  @top-center { content: " + cssString(header.title + "\nDate: " + header.date) +
         "; white-space: pre-wrap; font: 8pt sans-serif; vertical-align: bottom; }\n";
  return css;
}

// The margin boxes of every printed sheet: the header texts and the page
// number of the sheet among all of them.
std::string pageRule(const PackageHeader& header) {
  std::string css = "@page {\n" + headerBoxes(header);
  // The sheet number stands only in this unnamed rule, which also applies to named pages. The
  // named rules of ownHeaderRules therefore replace just the left and centre boxes and keep this
  // one.
  css +=
      "  @top-right { content: \"Page \" counter(page) \" of \" counter(pages); "
      "font: 8pt sans-serif; vertical-align: bottom; }\n";
  return css + "}\n";
}

// The pages of beams with headers of their own, other than `header`: each
// header a named page of print ("sheet-1", ...) with its header texts in
// its margin boxes, taken by the pages of those beams by their ids; the
// page number stays that of every sheet. Empty when every page has the
// package's header.
std::string ownHeaderRules(const PackageHeader& header, const std::vector<PackageBeam>& beams) {
  // The two vectors run in parallel: pagesOf[n] is the selector list for the header sheets[n]. The
  // pointers refer into `beams`, which must not change while they are in use.
  std::vector<const PackageHeader*> sheets;
  std::vector<std::string> pagesOf;
  for (std::size_t i = 0; i < beams.size(); ++i) {
    // A beam whose own header equals the package's is treated like one without, so giving every
    // beam the package's header leaves the document unchanged.
    if (!beams[i].header || *beams[i].header == header) continue;
    std::size_t sheet = 0;
    while (sheet < sheets.size() && !(*sheets[sheet] == *beams[i].header)) ++sheet;
    // The search above ran to the end, so this header is new. Beams 1 and 3 under one other header
    // and beam 2 under the package's give a single entry with "#beam-1, #beam-3".
    if (sheet == sheets.size()) {
      sheets.push_back(&*beams[i].header);
      pagesOf.emplace_back();
    }
    if (!pagesOf[sheet].empty()) pagesOf[sheet] += ", ";
    // This must be the same id that packageBeamPage gives the section, which holds because
    // packageHtml passes i + 1 as the beam number.
    pagesOf[sheet] += "#beam-" + std::to_string(i + 1);
  }
  std::string css;
  for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    const std::string name = "sheet-" + std::to_string(sheet + 1);
    css += "@page " + name + " {\n" + headerBoxes(*sheets[sheet]) + "}\n";
    css += pagesOf[sheet] + " { page: " + name + "; }\n";
  }
  return css;
}

// The head with `rules` after the style sheet's own.
std::string htmlHead(const PackageHeader& header, std::string_view rules) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<meta name=\"generator\" content=\"TORVA\">\n";
  const std::string title = header.title.empty() ? std::string("Beam design") : header.title;
  html += element("title", title + " - calculation package") + "\n";
  // `rules` goes in raw, so it must be finished CSS. The header texts in it and in pageRule have
  // been through cssString, which leaves no "<" that could close the style element early.
  html += "<style>" + std::string(kStyle) + pageRule(header) + std::string(rules) + "</style>\n";
  return html + "</head>\n<body>\n<main>\n";
}

// "Page 2 of 4".
std::string pageText(std::size_t page, std::size_t pages) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

// The foot of a page: the tables that designed it.
std::string tablesFoot(const PackageHeader& header) {
  if (header.tables.empty()) return "";
  return element("p", "Tables: " + header.tables, " class=\"tables\"") + "\n";
}

// One line for the summary table, such as "R1 21.00 kips up; R2 21.00 kips up". With both values a
// support reads "R1 force, moment", and with a moment alone the comma is dropped.
std::string reactionsText(const PackageBeam& beam) {
  std::string text;
  for (const PackageReaction& reaction : beam.reactions) {
    // A support with neither value would leave its bare name in the line.
    if (reaction.force.empty() && reaction.moment.empty()) continue;
    // The separator depends on the text so far and not on the index, so skipped reactions at the
    // front leave no leading "; ".
    if (!text.empty()) text += "; ";
    text += reaction.support + " " + reaction.force;
    if (!reaction.moment.empty()) text += (reaction.force.empty() ? "" : ", ") + reaction.moment;
  }
  return text;
}

std::string selectionSection(const PackageBeam& beam) {
  std::string html = "<section class=\"selected\">\n<h3>Selected</h3>\n";
  html += "<p class=\"selected-section\">Selected section <strong>" + escaped(beam.section) +
          "</strong></p>\n";
  html += "<p>Governing check <strong class=\"governing\">" + escaped(beam.governing) +
          "</strong>, utilisation <strong class=\"utilisation\">" + escaped(beam.utilisation) +
          "</strong></p>\n";
  html += element("p", "Method: " + beam.method) + "\n";
  if (!beam.criteria.empty()) {
    html += "<h4>Criteria in force</h4>\n<pre class=\"criteria\">";
    // The line feed is added after escaping and shows as a line break because the block is a pre
    // element.
    for (const std::string& line : beam.criteria) html += escaped(line) + "\n";
    html += "</pre>\n";
  }
  if (!beam.why.empty()) html += "<h4>Why this section</h4>\n" + list("why", beam.why);
  return html + "</section>\n";
}

// Used for designed and undesigned beams alike, so it may rely only on the loads and combinations
// of the record. With no loads the table keeps its heads and has no rows.
std::string loadsSection(const PackageBeam& beam) {
  std::string html = "<section class=\"loads\">\n<h3>Loads</h3>\n";
  html += tableStart("loads", {40, 35, 25}, {"Load", "Value", "Source"});
  for (const PackageLoad& load : beam.loads) html += row({load.quantity, load.value, load.source});
  html += "</tbody></table>\n";
  if (beam.combinations.empty()) {
    html += "<p>No load combinations: the strength checks take the loads as entered.</p>\n";
  } else {
    html += "<h4>Load combinations</h4>\n" + list("combinations", beam.combinations);
  }
  return html + "</section>\n";
}

std::string checksSection(const PackageBeam& beam) {
  std::string html = "<section class=\"checks\">\n<h3>Checks</h3>\n";
  html += tableStart("checks", {17, 19, 19, 9, 26, 10},
                     {"Check", "Demand", "Capacity", "Ratio", "Clause", "Result"});
  for (const PackageCheck& check : beam.checks) {
    // Built by hand because a failing check marks the whole row and the ratio cell has a class.
    // The std::string around the choice is needed, since two plain character pointers cannot be
    // added.
    html += "<tr" + std::string(check.passes ? "" : " class=\"fails\"") + ">" +
            element("td", check.name) + element("td", check.demand) +
            element("td", check.capacity) + element("td", check.ratio, " class=\"number\"") +
            element("td", check.clause) + element("td", check.passes ? "passes" : "fails") +
            "</tr>\n";
  }
  html += "</tbody></table>\n";
  if (!beam.checksNotMade.empty()) {
    html += "<h4>Checks not made</h4>\n<ul class=\"not-made\">\n";
    for (const PackageCheckNotMade& check : beam.checksNotMade) {
      html += "<li>" + element("strong", check.name) + ": " + escaped(check.reason) + "</li>\n";
    }
    html += "</ul>\n";
  }
  return html + "</section>\n";
}

std::string passedOverSection(const PackageBeam& beam) {
  std::string html = "<section class=\"passed-over\">\n<h3>Sections passed over</h3>\n";
  if (beam.passedOver.empty())
    return html + "<p>None: no lighter section was judged.</p>\n</section>\n";
  html += tableStart("passed-over", {17, 23, 17, 33, 10},
                     {"Section", "Listed as", "Fails", "By how much", "Ratio"});
  for (const PackagePassedOver& section : beam.passedOver) {
    html += "<tr>" + element("td", section.section) + element("td", section.role) +
            element("td", section.check) + element("td", section.failure) +
            element("td", section.ratio, " class=\"number\"") + "</tr>\n";
  }
  return html + "</tbody></table>\n</section>\n";
}

// Every reaction gets a row here, with empty cells where a value is missing, whereas reactionsText
// leaves out a support that has neither force nor moment.
std::string reactionsSection(const PackageBeam& beam) {
  std::string html = "<section class=\"reactions\">\n<h3>Reactions</h3>\n";
  if (beam.reactions.empty()) return html + "<p>None worked out.</p>\n</section>\n";
  html +=
      tableStart("reactions", {14, 18, 18, 25, 25}, {"Support", "Kind", "At", "Force", "Moment"});
  for (const PackageReaction& reaction : beam.reactions) {
    html +=
        row({reaction.support, reaction.kind, reaction.position, reaction.force, reaction.moment});
  }
  return html + "</tbody></table>\n</section>\n";
}

}  // namespace

// Works character by character, not byte by byte, so that multibyte letters stay whole. Each turn
// drops c.length bytes, so the loop ends only if firstCharacter reports at least one.
std::string cssString(std::string_view text) {
  std::string css = "\"";
  for (std::string_view rest(text); !rest.empty();) {
    const Utf8Character c = firstCharacter(rest);
    // Taken before the prefix is removed, because `rest` then starts at the next character.
    const std::string_view bytes = rest.substr(0, c.length);
    rest.remove_prefix(c.length);
    // A byte of no UTF-8 sequence reads as one Latin-1 character above 127.
    const bool invalid = c.length == 1 && c.code >= 0x80;
    if (invalid) {
      css += '?';
    } else if (c.code == U'\n') {
      // The space ends the hexadecimal escape and is swallowed by the CSS parser. Without it "\A"
      // before "Engineer" would be read as "\AE", since E is a hexadecimal digit.
      css += "\\A ";
    } else if (c.code == U'"' || c.code == U'\\') {
      // A lone backslash is enough here, as neither character is a hexadecimal digit.
      css += '\\';
      css += static_cast<char>(c.code);
    } else if (c.code == U'<') {
      // The HTML parser looks for "</style" before any CSS is read, so a backslash in front would
      // not hide it; the character itself has to go.
      css += "\\3C ";
    } else if (c.code < 0x20 || c.code == 0x7F || (c.code >= 0x80 && c.code < 0xA0)) {
      // Covers what is left of the C0 controls, DEL and the C1 range. The bytes C2 85 are valid
      // UTF-8 for U+0085 and so end up here, not in the first branch.
      css += '?';
    } else {
      // The original bytes are copied, which fits the utf-8 charset that htmlHead declares.
      css += bytes;
    }
  }
  return css + "\"";
}

std::string inlineSvg(std::string_view svg, std::string_view idPrefix) {
  if (svg.starts_with("<?xml")) {
    // A declaration that is never closed takes the whole text with it, and the result is then
    // empty.
    const std::size_t end = svg.find("?>");
    svg.remove_prefix(end == std::string_view::npos ? svg.size() : end + 2);
    while (!svg.empty() && (svg.front() == '\n' || svg.front() == '\r')) svg.remove_prefix(1);
  }
  std::string html;
  // Room for the prefixes on top of the drawing. It only saves reallocations; more ids than that
  // still fit.
  html.reserve(svg.size() + 256);
  // The leading space keeps longer attribute names that end in id from matching. Only
  // double-quoted ids are found, and references such as url(#a) or href are not rewritten, so a
  // drawing that uses them would lose its targets.
  constexpr std::string_view kId = " id=\"";
  for (std::size_t at; (at = svg.find(kId)) != std::string_view::npos;) {
    // Copies up to and including the opening quote, so the prefix lands right before the old id:
    // with "p-", id="a" becomes id="p-a". The search then goes on behind the quote and cannot find
    // the same id again.
    html += svg.substr(0, at + kId.size());
    html += idPrefix;
    svg.remove_prefix(at + kId.size());
  }
  html += svg;
  if (!html.empty() && html.back() != '\n') html += '\n';
  return html;
}

std::string packageHtmlHead(const PackageHeader& header) { return htmlHead(header, ""); }

std::string packageHtmlEnd() { return "</main>\n</body>\n</html>\n"; }

std::string packageSummaryRow(const PackageBeam& beam) {
  if (beam.designed) {
    // Five cells, to match the five heads of packageSummaryStart. The other form below keeps to
    // them with the mark and one cell spanning four.
    return row({beam.mark, beam.section, beam.governing, beam.utilisation, reactionsText(beam)});
  }
  return "<tr class=\"fails\">" + element("td", beam.mark) + "<td colspan=\"4\">" +
         escaped("Not designed: " + beam.notDesigned) + "</td></tr>\n";
}

// Leaves the section, table and tbody open for the rows and packageSummaryEnd. `beams` only feeds
// the sentence above the table, so the caller has to write that many rows itself.
std::string packageSummaryStart(const PackageHeader& header, std::string_view scheduleName,
                                std::size_t beams, std::size_t pages) {
  std::string html = "<section class=\"page summary\" id=\"summary\">\n";
  html += sheetHead(header, pageText(1, pages));
  html += element("h1", "Beam schedule " + std::string(scheduleName)) + "\n";
  html +=
      "<p>" + std::to_string(beams) +
      (beams == 1 ? " beam; its page follows.</p>\n" : " beams; a page for each follows.</p>\n");
  html += tableStart("summary", {12, 18, 24, 12, 34},
                     {"Mark", "Section", "Governing check", "Utilisation", "Reactions"});
  return html;
}

std::string packageSummaryEnd(const PackageHeader& header) {
  return "</tbody></table>\n" + tablesFoot(header) + "</section>\n";
}

std::string packageSummaryPage(const PackageHeader& header, std::string_view scheduleName,
                               std::span<const std::string> rows, std::size_t pages) {
  std::string html = packageSummaryStart(header, scheduleName, rows.size(), pages);
  // The rows are finished markup and go in unescaped.
  for (const std::string& line : rows) html += line;
  return html + packageSummaryEnd(header);
}

std::string packageBeamPage(const PackageHeader& header, const PackageBeam& beam,
                            const PagePlace& place) {
  // The id serves three ends: the anchor of the section, the selector in ownHeaderRules and, with
  // a dash added, the prefix of the drawing's ids. For beam 2 an id "a" in the drawing becomes
  // "beam-2-a".
  const std::string id = "beam-" + std::to_string(place.beam);
  std::string html = "<section class=\"page beam\" id=\"" + id + "\">\n";
  html += sheetHead(header, pageText(place.page, place.pages));
  html += element("h2", "Beam " + beam.mark) + "\n";
  if (!beam.caseLines.empty()) {
    html += "<p class=\"cases\">";
    for (std::size_t i = 0; i < beam.caseLines.size(); ++i) {
      html += (i > 0 ? "<br>" : "") + escaped(beam.caseLines[i]);
    }
    html += "</p>\n";
  }
  // A beam without a design has no selection, checks or reactions to show, so the page ends after
  // the reason and the loads.
  if (!beam.designed) {
    html += element("p", "Not designed: " + beam.notDesigned, " class=\"not-designed\"") + "\n";
    return html + loadsSection(beam) + tablesFoot(header) + "</section>\n";
  }
  html += selectionSection(beam) + loadsSection(beam) + checksSection(beam) +
          passedOverSection(beam) + reactionsSection(beam);
  if (!beam.drawing.empty()) {
    html += "<figure class=\"drawing\">\n" + inlineSvg(beam.drawing, id + "-") + "<figcaption>" +
            escaped("Beam " + beam.mark +
                    " to scale with its loads, and its "
                    "shear, bending moment and deflection") +
            "</figcaption>\n</figure>\n";
  }
  return html + tablesFoot(header) + "</section>\n";
}

std::string packageHtml(const CalculationPackage& package) {
  // Headers of the beams' own are known only here, where all beams are at hand; packageHtmlHead
  // passes no such rules.
  std::string html = htmlHead(package.header, ownHeaderRules(package.header, package.beams));
  // `first` is the page number of the first beam. Three beams with a schedule give first 2 and 3 +
  // 2 - 1 = 4 pages, the beams on 2 to 4; without a schedule they give first 1 and 3 pages.
  const std::size_t first = package.schedule ? 2 : 1;
  const std::size_t pages = package.beams.size() + first - 1;
  if (package.schedule) {
    std::vector<std::string> rows;
    for (const PackageBeam& beam : package.beams) rows.push_back(packageSummaryRow(beam));
    html += packageSummaryPage(package.header, package.scheduleName, rows, pages);
  }
  for (std::size_t i = 0; i < package.beams.size(); ++i) {
    const PackageBeam& beam = package.beams[i];
    // The screen header is chosen as ownHeaderRules chooses the printed one, so the two must
    // change together. The braces fill PagePlace in its order: beam, page, pages.
    html += packageBeamPage(beam.header ? *beam.header : package.header, beam,
                            {i + 1, i + first, pages});
  }
  if (!package.schedule && package.beams.empty()) {
    // Here `pages` is 0, so the page states 1 of 1 itself. An empty schedule does not come here,
    // as its summary page is already written.
    html += "<section class=\"page\">\n" + sheetHead(package.header, pageText(1, 1)) +
            "<p>No beam was designed in this run.</p>\n</section>\n";
  }
  return html + packageHtmlEnd();
}

}  // namespace torva
