/*
 * Turns what the window shows into one string by reading the controls, without computing or
 * changing anything. An optional age notice comes first, then caption and value rows, then a pair
 * of lines for the last clear's losses, then the grid.
 */
#include "form/ResultsText.h"

#include "catalogue/Catalogue.h"
#include "form/FaceTexts.h"

namespace velmora {
namespace {

void row(std::string& out, std::string_view caption, std::string_view value) {
  out += caption;
  out += '\t';
  out += value;
  out += '\n';
}

// A missing control yields an empty value, so its row still appears with the caption alone.
std::string_view textOf(const Window& window, std::string_view name) {
  const Control* control = window.findControl(name);
  return control ? std::string_view(control->text()) : std::string_view{};
}

}  // namespace

std::string ResultatenTekst(const TForm1& window) {
  std::string out;
  if (const std::string_view age = resultsAgeText(window.resultsAge()); !age.empty()) {
    out += age;
    out += "\n\n";
  }
  const bool boog = window.findControl("CheckBox4")->checked();
  row(out, "Aantal clears nodig", textOf(window, "Clear3"));
  row(out, "Boerderij leger", textOf(window, "Clear1"));
  // The archer world shows what survives the last clear, the other its losses.
  row(out, boog ? "Boerderij overlevenden" : "Boerderij verliezen", textOf(window, "Clear2"));
  row(out, "Boerderij stack", textOf(window, "Stack1"));

  // The losses of the last clear, for the unit columns in play.
  std::string units = "Verliezen laatste clear", losses;
  for (int u = 1; u <= AantalEenheden; ++u) {
    // Losses stand AantalEenheden places after the counts: with 12 units, unit 1 is read from
    // Att13. A hidden column is skipped in both lines, which keeps heads and numbers aligned.
    const Control* loss = window.findControl("Att" + std::to_string(u + AantalEenheden));
    if (loss == nullptr || !loss->visible()) continue;
    std::string_view head = KolomKoppen[static_cast<std::size_t>(u)];
    if (!head.empty() && head.back() == ':') head.remove_suffix(1);
    units += '\t';
    units += head;
    losses += '\t';
    losses += loss->text();
  }
  out += units + '\n' + losses + '\n';

  const StringGrid& grid = *window.findControl("StringGrid1")->grid();
  out += "\nVerliezen per clear\n";
  for (int r = 0; r < grid.rowCount(); ++r) {
    std::string line;
    bool blank = true;
    for (int c = 0; c < grid.colCount(); ++c) {
      if (c > 0) line += '\t';
      const std::string_view cell = grid.cell(c, r);
      // Only empty cells count as blank; a cell holding a single space keeps its row.
      blank = blank && cell.empty();
      line += cell;
    }
    if (!blank) out += line + '\n';
  }
  return out;
}

}  // namespace velmora
