// A window with pinned luck and the few operations the battle tests use.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "form/Form1.h"

namespace velmora::test {

class Venster : public ::testing::Test {
 protected:
  TForm1 form{20240601};

  void zet(std::string_view naam, std::string_view tekst) {
    form.setText(form.control(naam), tekst);
  }
  void vink(std::string_view naam, bool aan = true) { form.check(form.control(naam), aan); }
  std::string tekst(std::string_view naam) { return form.control(naam).text(); }

  // One press of the shown "Simuleren" button by key: one run.
  Errors simuleer() { return form.click(form.control("Button2")); }
  Errors simuleerMetBoog() { return form.click(form.control("Button1")); }

  const StringGrid& uitslag() { return *form.control("StringGrid1").grid(); }
  const StringGrid& bouwTijden() { return *form.control("StringGrid2").grid(); }

  std::vector<std::string> rij(int r) {
    std::vector<std::string> cellen;
    for (int c = 0; c < uitslag().colCount(); ++c) cellen.emplace_back(uitslag().cell(c, r));
    return cellen;
  }

  // The twelve loss edits Att13..Att24.
  std::vector<std::string> verliezen() {
    std::vector<std::string> teksten;
    for (int n = 13; n <= 24; ++n) teksten.push_back(form.control("Att", n).text());
    return teksten;
  }

  // Every cell of a grid, row by row, to compare whole grids.
  static std::vector<std::string> cellen(const StringGrid& grid) {
    std::vector<std::string> alle;
    for (int r = 0; r < grid.rowCount(); ++r) {
      for (int c = 0; c < grid.colCount(); ++c) alle.emplace_back(grid.cell(c, r));
    }
    return alle;
  }

  // A row whose twelve unit columns are 0 but for the given ones.
  static std::vector<std::string> verliesRij(std::vector<std::pair<int, std::string>> eenheden) {
    std::vector<std::string> rij(12, "0");
    for (auto& [u, t] : eenheden) rij[static_cast<std::size_t>(u - 1)] = t;
    return rij;
  }
  std::vector<std::string> eenheidCellen(int r) {
    std::vector<std::string> alle = rij(r);
    return {alle.begin() + 1, alle.begin() + 13};
  }
};

}  // namespace velmora::test
