// What a player waits for: one press of "Simuleren" at the sizes that matter,
// the two planning tools, and the number texts every cell goes through.
#include <benchmark/benchmark.h>

#include <string>

#include "form/Form1.h"
#include "numbers/NumberText.h"

namespace velmora {
namespace {

void zet(TForm1& form, std::string_view naam, std::string_view tekst) {
  form.setText(form.control(naam), tekst);
}

// A run that ends in an error box (the cap) still counts: dispatch catches it.
void simuleer(TForm1& form, bool metBoog) {
  form.dispatch([&] { metBoog ? form.Button1Click() : form.Button2Click(); });
}

void BM_StandaardRun(benchmark::State& state) {
  TForm1 form(1);
  for (auto _ : state) simuleer(form, false);
}
BENCHMARK(BM_StandaardRun);

void BM_StandaardRunMetBoog(benchmark::State& state) {
  TForm1 form(1);
  form.check(form.control("CheckBox4"), true);
  for (auto _ : state) simuleer(form, true);
}
BENCHMARK(BM_StandaardRunMetBoog);

void BM_TussenStacks(benchmark::State& state) {
  TForm1 form(1);
  form.check(form.control("CheckBox2"), true);
  form.check(form.control("CheckBox12"), true);
  for (auto _ : state) simuleer(form, false);
}
BENCHMARK(BM_TussenStacks);

// About one Speer a clear: the run stops at the 100000-clear cap.
void totDeGrens(benchmark::State& state, bool metBoog) {
  TForm1 form(1);
  if (metBoog) form.check(form.control("CheckBox4"), true);
  zet(form, "Att3", "100");
  zet(form, "Att6", "0");
  zet(form, "Att9", "0");
  zet(form, "Def1", "1000000");
  zet(form, "Def8", "0");
  for (auto _ : state) simuleer(form, metBoog);
  state.counters["rijen"] = form.control("StringGrid1").grid()->rowCount();
}

void BM_TotDeGrens(benchmark::State& state) {
  totDeGrens(state, false);
}
BENCHMARK(BM_TotDeGrens)->Unit(benchmark::kMillisecond);

// The same siege in the world with archers: three loss ratios an exchange.
void BM_TotDeGrensMetBoog(benchmark::State& state) {
  totDeGrens(state, true);
}
BENCHMARK(BM_TotDeGrensMetBoog)->Unit(benchmark::kMillisecond);

void BM_BouwTijden(benchmark::State& state) {
  TForm1 form(1);
  for (auto _ : state) form.BouwTijdenBerekenen();
}
BENCHMARK(BM_BouwTijden);

void BM_TroepenInvullen(benchmark::State& state) {
  TForm1 form(1);
  form.check(form.control("CheckBox2"), true);
  zet(form, "DefOp1", "1000");
  zet(form, "DefOp2", "1000");
  zet(form, "DefOp4", "500");
  for (auto _ : state) form.dispatch([&] { form.Button3Click(); });
}
BENCHMARK(BM_TroepenInvullen);

void BM_IntegerHeenEnTerug(benchmark::State& state) {
  std::int32_t waarde = -123456789;
  for (auto _ : state) {
    const std::string tekst = formatInteger(waarde);
    benchmark::DoNotOptimize(waarde = *parseInteger(tekst));
  }
}
BENCHMARK(BM_IntegerHeenEnTerug);

void BM_RealHeenEnTerug(benchmark::State& state) {
  Extended waarde = *parseReal("85,71");
  for (auto _ : state) {
    const std::string tekst = formatReal(waarde);
    benchmark::DoNotOptimize(waarde = *parseReal(tekst));
  }
}
BENCHMARK(BM_RealHeenEnTerug);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
