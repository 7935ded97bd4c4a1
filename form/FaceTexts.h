// What every face of the window (the desktop, velmora-script, the page)
// shows in the same words: the names of the control kinds, an edit's input
// hint and how it joins the edit's own description, the box of a scenario
// that cannot be opened or saved, and what a seed is. The faces keep no copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form/Form1.h"
#include "form/Scenario.h"
#include "window/Window.h"

namespace velmora {

// A control kind by its names: the page's element kind ("edit"),
// velmora-script's English ("an edit") and a scenario fault's Dutch ("een
// invoerveld").
struct KindNames {
  std::string_view id;
  std::string_view english;
  std::string_view dutch;
};
const KindNames& kindNames(ControlKind kind);

// The input hint of `edit` as the window words it ("Gelezen als 0", or "Niet
// te lezen: geeft de fout „…“"); nothing when the edit reads as typed.
std::optional<std::string> hintText(const Window& window, const Control& edit);

// What a screen reader says of an edit: its own description, then its hint.
std::string describedWithHint(std::string_view description, std::string_view hint);

// The box of a scenario that cannot be opened, from `where` ("Bestand: …" or
// "Link"), with the faulty line's number when the fault has one.
std::string scenarioOpenFaultText(const ScenarioFault& fault, std::string_view where);
// The box of a scenario that cannot be saved; `where` names the file, or is
// empty.
std::string scenarioSaveFaultText(const ScenarioFault& fault, std::string_view where);
// Where a scenario opened from a link comes from.
inline constexpr std::string_view LinkSource = "Link";

// What the window says of results that are not those of its inputs (empty
// for current ones): before the first run, and after an input changed.
std::string_view resultsAgeText(TForm1::ResultsAge age);

// "Hoe werkt het?": what the window computes and where each answer stands.
inline constexpr std::string_view HowItWorksText =
    "Velmora Simulator+ rekent uit hoeveel volle aanvallen (clears) een "
    "verdedigende stack kost.\n\n"
    "1. Typ het aanvallende leger en de stack in de velden van de aanvaller en "
    "de verdediger, met de smederij, de muur, het moraal en het geluk; vink de "
    "regels van je wereld aan.\n"
    "2. Druk op \u201ESimuleren\u201C (F5 of Ctrl+Enter).\n"
    "3. \u201EAantal clears nodig\u201C zegt hoeveel aanvallen het kost; de tabel "
    "eronder geeft per clear wat sneuvelt, de muur, het geluk en wat er van de "
    "stack over is. Daarbij staan de verliezen van de laatste clear en de "
    "boerderijruimte van het leger, de verliezen en de stack.\n"
    "4. De tweede tabel geeft hoe lang de kazerne, de stal en de werkplaats over "
    "beide legers doen; \u201ETroepen invullen\u201C zet de verdediging van een "
    "aantal dorpen met de opbouw onder \u201EDefence opbouw:\u201C in de stack.\n\n"
    "Een veld dat anders gelezen wordt dan getypt krijgt een rood hoekje; de "
    "statusbalk zegt hoe het gelezen wordt. Grijze uitkomsten horen bij eerdere "
    "invoer. Het menu \u201EAnalyse\u201C geeft de kansen bij willekeurig geluk "
    "en het leger of de verdediging die nodig is.";

// A seed is a whole number from 0 to 2^64 - 1 in decimal digits (leading
// zeros allowed); SeedText is the box for any other text.
inline constexpr std::string_view SeedText = "De seed is een getal van 0 tot 18446744073709551615.";
std::optional<std::uint64_t> seedFromText(std::string_view text);

}  // namespace velmora
