// Put by tests/drawings_browser_run.sh after the drawings it lays out in
// one page (never into a drawing itself): for each drawing, what a reader
// would not see whole in a window of 800 by 800 px - a drawing larger than
// that, a text reaching out of the drawing, two texts over each other -
// goes into the data-faults attribute of the drawing's figure.
for (const figure of document.querySelectorAll("figure")) {
  const svg = figure.querySelector("svg");
  const width = svg.width.baseVal.value;
  const height = svg.height.baseVal.value;
  const faults = [];
  if (width > 800 || height > 800) faults.push(`size ${width} x ${height}`);
  const texts = [...svg.querySelectorAll("text")].map((t) => ({ box: t.getBBox(), text: t.textContent }));
  for (const { box, text } of texts) {
    if (box.x < 0 || box.y < 0 || box.x + box.width > width || box.y + box.height > height) {
      faults.push(`outside: ${text}`);
    }
  }
  const apart = (a, b) =>
    a.x + a.width <= b.x + 1 || b.x + b.width <= a.x + 1 ||
    a.y + a.height <= b.y + 1 || b.y + b.height <= a.y + 1;
  for (let i = 0; i < texts.length; ++i) {
    for (let j = i + 1; j < texts.length; ++j) {
      if (!apart(texts[i].box, texts[j].box)) faults.push(`over: ${texts[i].text} | ${texts[j].text}`);
    }
  }
  figure.setAttribute("data-faults", faults.join(" || "));
}
document.body.setAttribute("data-probed", "yes");
