// What a player waits for: one press of "Simuleren" at the sizes that matter,
// the two planning tools, the analyses, and the number texts every cell goes
// through.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "analysis/Analysis.h"
#include "analysis/Generator.h"
#include "form/AnalysisInput.h"
#include "form/Form1.h"
#include "numbers/NumberText.h"
#include "numbers/SoftExtended.h"

namespace velmora {
namespace {

void zet(TForm1& form, std::string_view name, std::string_view tekst) {
  form.setText(form.control(name), tekst);
}

// A run that ends in an error box (the cap) still counts: dispatch catches it.
void simuleer(TForm1& form, bool metBoog) {
  form.dispatch([&] { metBoog ? form.Button1Click() : form.Button2Click(); });
}

void BM_DefaultRun(benchmark::State& state) {
  TForm1 form(1);
  for (auto _ : state) simuleer(form, false);
}
BENCHMARK(BM_DefaultRun);

void BM_DefaultRunWithArchers(benchmark::State& state) {
  TForm1 form(1);
  form.check(form.control("CheckBox4"), true);
  for (auto _ : state) simuleer(form, true);
}
BENCHMARK(BM_DefaultRunWithArchers);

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

void BM_ToTheLimit(benchmark::State& state) {
  totDeGrens(state, false);
}
BENCHMARK(BM_ToTheLimit)->Unit(benchmark::kMillisecond);

// The same siege in the world with archers: three loss ratios an exchange.
void BM_ToTheLimitWithArchers(benchmark::State& state) {
  totDeGrens(state, true);
}
BENCHMARK(BM_ToTheLimitWithArchers)->Unit(benchmark::kMillisecond);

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

// The engine alone, as the analysis drives it: clear after clear with
// nothing written, on one thread. A run that ends starts again.
void BM_EngineClears(benchmark::State& state) {
  TForm1 form(1);
  const BattleInput input = analyseInput(form);
  const BattleState begun = begunRun(input);
  ClearObserver nobody;
  RunLuck luck(runStart(1, 0));
  BattleState run = begun;
  for (auto _ : state) {
    if (fightClear(input, run, luck, nobody) == 0) run = begun;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items = clears");
}
BENCHMARK(BM_EngineClears);

// kansen 100000 1 100 on the window as it opens, exact parts included; the
// argument is the number of threads (0: one per hardware thread).
void BM_Kansen(benchmark::State& state) {
  TForm1 form(1);
  const BattleInput input = analyseInput(form);
  RunControl control;
  control.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(kansen(input, {100000, 1, 100}, control));
}
BENCHMARK(BM_Kansen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// nodig Att3 1 90 1000 7: 33 tries of 1000 runs. The argument is the number
// of threads (0: one per hardware thread).
void BM_Nodig(benchmark::State& state) {
  TForm1 form(1);
  const BattleInput input = analyseInput(form);
  ArmyNeededRequest request;
  request.unit = Bijl;
  request.clears = 1;
  request.certainty = ArmyNeededRequest::Certainty{90, 1000, 7};
  RunControl control;
  control.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(nodig(input, request, control));
}
BENCHMARK(BM_Nodig)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// verdediging 1 90 1000 7 with the build-up of 1000 Speer, 1000 Zwaard and 500
// Zware per village: 8 tries of 1000 runs. The argument is the number of
// threads (0: one per hardware thread).
void BM_Verdediging(benchmark::State& state) {
  TForm1 form(1);
  zet(form, "DefOp1", "1000");
  zet(form, "DefOp2", "1000");
  zet(form, "DefOp4", "500");
  const BattleInput input = analyseInput(form);
  DefenceNeededRequest request;
  request.opbouw = typedBuildUp(form);
  request.clears = 1;
  request.certainty = RunCertainty{90, 1000, 7};
  RunControl control;
  control.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(verdediging(input, request, control));
}
BENCHMARK(BM_Verdediging)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// beste FARM STEP 100 Att3 Att6 Att9 on the window as it opens, one fixed-luck
// run per army: 20400 in steps of 100 is 21115 armies, in steps of 20 it is
// 521731. The arguments are the step and the number of threads.
void BM_Beste(benchmark::State& state) {
  TForm1 form(1);
  const BattleInput input = analyseInput(form);
  BestArmyRequest request;
  request.farm = 20400;
  request.step = static_cast<std::int32_t>(state.range(0));
  request.max = 100;
  request.units = {Bijl, Lichte, Ram};
  request.luck = typedLuckOrError(form);
  RunControl control;
  control.threads = static_cast<unsigned>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(beste(input, request, control));
  state.counters["armies"] = static_cast<double>(bestArmyCount(request.farm / request.step, 3));
}
BENCHMARK(BM_Beste)
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({20, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_IntegerRoundTrip(benchmark::State& state) {
  std::int32_t waarde = -123456789;
  for (auto _ : state) {
    const std::string tekst = formatInteger(waarde);
    benchmark::DoNotOptimize(waarde = *parseInteger(tekst));
  }
}
BENCHMARK(BM_IntegerRoundTrip);

void BM_RealRoundTrip(benchmark::State& state) {
  Extended waarde = *parseReal("85,71");
  for (auto _ : state) {
    const std::string tekst = formatReal(waarde);
    benchmark::DoNotOptimize(waarde = *parseReal(tekst));
  }
}
BENCHMARK(BM_RealRoundTrip);

// One operation of a real type at a time, on operands near the game's
// figures (strengths, factors, ratios): the software extended real beside
// long double, which is the x87 type on x86 and x86-64.
template <class Real>
std::vector<Real> operanden() {
  std::mt19937_64 random(5);
  std::vector<Real> waarden;
  for (int i = 0; i < 1024; ++i) {
    const auto geheel = static_cast<std::int64_t>(random() >> 40) + 1;
    waarden.push_back(Real(geheel) / Real(static_cast<std::int64_t>(random() % 1000) + 3));
  }
  return waarden;
}

template <class Real, class Op>
void realOperation(benchmark::State& state, Op op) {
  const std::vector<Real> waarden = operanden<Real>();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(op(waarden[i & 1023], waarden[(i + 1) & 1023]));
    ++i;
  }
}

template <class Real>
void registerRealOperations(const char* type) {
  using std::sqrt;
  const auto add = [&](const char* name, auto op) {
    benchmark::RegisterBenchmark((std::string("BM_") + type + "/" + name).c_str(),
                                 [op](benchmark::State& state) { realOperation<Real>(state, op); });
  };
  add("som", [](Real a, Real b) { return a + b; });
  add("verschil", [](Real a, Real b) { return a - b; });
  add("product", [](Real a, Real b) { return a * b; });
  add("quotient", [](Real a, Real b) { return a / b; });
  add("wortel", [](Real a, Real) { return sqrt(a); });
  add("uitDouble", [](Real a, Real) { return Real(static_cast<double>(a)) + a; });
  add("naarDouble", [](Real a, Real) { return static_cast<double>(a); });
  add("maalInt", [](Real a, Real) { return a * 1000; });
}

[[maybe_unused]] const bool operatiesGeregistreerd = [] {
  registerRealOperations<SoftExtended>("SoftExtended");
  registerRealOperations<long double>("LongDouble");
  return true;
}();

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
