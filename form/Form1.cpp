#include "form/Form1.h"

#include <chrono>

#include "form/FormTable.h"
#include "form/Scenario.h"
#include "numbers/SplitMix64.h"

namespace velmora {
namespace {

std::uint64_t clockNanoseconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace

TForm1::TForm1()
    : Window(formLayout()), randomGeluk_(control("CheckBox7")), geluk1_(control("Geluk1")) {
  bindHandlers();
  findRows();
}

TForm1::TForm1(std::uint64_t seed)
    : Window(formLayout()),
      randomGeluk_(control("CheckBox7")),
      geluk1_(control("Geluk1")),
      seed_(seed) {
  bindHandlers();
  findRows();
}

void TForm1::startAnew() {
  const TForm1 opening(0);
  takeStateOf(opening);
  resultsChanges_.reset();
  resultsBasis_.reset();
}

std::vector<std::string> TForm1::inputsNow() const {
  std::vector<std::string> texts;
  texts.reserve(inputs_.size());
  for (const Control* input : inputs_) {
    texts.push_back(input->kind() == ControlKind::CheckBox ? (input->checked() ? "1" : "0")
                                                           : input->text());
  }
  return texts;
}

TForm1::ResultsAge TForm1::resultsAge() const {
  if (!resultsChanges_) return ResultsAge::None;
  if (inputChanges() == *resultsChanges_) {
    if (!resultsBasis_) resultsBasis_ = inputsNow();
    return ResultsAge::Current;
  }
  // Changed before anyone looked: they are older, whatever was typed.
  if (!resultsBasis_) return ResultsAge::Older;
  return inputsNow() == *resultsBasis_ ? ResultsAge::Current : ResultsAge::Older;
}

void TForm1::findRows() {
  for (std::size_t i = 0; i < controlCount(); ++i) {
    const Control& c = controlAt(i);
    if (isScenarioInput(c)) inputs_.push_back(&c);
  }
  for (int n = 1; n < static_cast<int>(att_.size()); ++n) att_[n] = &control("Att", n);
  for (int n = 1; n < static_cast<int>(def_.size()); ++n) def_[n] = &control("Def", n);
  for (int n = 1; n < static_cast<int>(techAtt_.size()); ++n) {
    techAtt_[n] = &control("TechAtt", n);
    techDef_[n] = &control("TechDef", n);
  }
}

Control& TForm1::numbered(std::string_view prefix, int nummer) {
  const auto result = [&](const auto& rij) -> Control* {
    return nummer > 0 && nummer < static_cast<int>(rij.size()) ? rij[nummer] : nullptr;
  };
  Control* gevonden = nullptr;
  if (prefix == "Att") {
    gevonden = result(att_);
  } else if (prefix == "Def") {
    gevonden = result(def_);
  } else if (prefix == "TechAtt") {
    gevonden = result(techAtt_);
  } else if (prefix == "TechDef") {
    gevonden = result(techDef_);
  }
  return gevonden ? *gevonden : control(prefix, nummer);
}

void TForm1::bindHandlers() {
  // Both "Simuleren" buttons run their simulation on focus-enter as well as on
  // a click, so a mouse click from another control runs it twice.
  bindClick("Button1", [this] { Button1Click(); });
  bindEnter("Button1", [this] { Button1Click(); });
  bindClick("Button2", [this] { Button2Click(); });
  bindEnter("Button2", [this] { Button2Click(); });
  bindClick("Button3", [this] { Button3Click(); });
  bindClick("CheckBox2", [this] { CheckBox2Click(); });
  bindClick("CheckBox4", [this] { CheckBox4Click(); });
  bindClick("CheckBox5", [this] { CheckBox5Click(); });
  bindClick("CheckBox6", [this] { CheckBox6Click(); });
  bindClick("CheckBox8", [this] { CheckBox8Click(); });
  bindClick("CheckBox11", [this] { CheckBox11Click(); });
}

// Filling the generator's state costs more than a whole run without random
// luck, so the seed waits for the run's first draw.
void TForm1::seedRandom() {
  ++runs_;
  const std::uint64_t base = seed_ ? *seed_ : clockNanoseconds();
  // Neighbouring clock readings and two runs of one click draw unrelated luck.
  pendingSeed_ = splitMix(base ^ splitMix(runs_));
}

double TForm1::drawRandom() {
  if (pendingSeed_) {
    random_.seed(*pendingSeed_);
    pendingSeed_.reset();
  }
  // The top 53 bits as a fraction: every double in [0, 1) on an even grid,
  // never 1 itself.
  return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

}  // namespace velmora
