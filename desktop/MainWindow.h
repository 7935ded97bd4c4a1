// The program's top-level window: the menu bar above the form, and the form
// in a scroll area so that it fits every screen.
//
//   menu bar: Bestand (new, scenario open, recent, save, save as, copy
//             results, quit)
//             Simulatie (Simuleren: F5, Ctrl+Enter)
//             [Analyse, see analyseMenu()]  Help (how it works: F1, the
//             form's own help text, about)
//   QScrollArea ──> FormView (the window model's controls, 1400 x 850)
//   status bar: the focused edit's input hint, and a save's or a copy's
//               confirmation; at its right whether the results are those of
//               the inputs (greyed figures when they are not)
//
// The title is the form's caption, then " — " and the scenario's file name,
// and "*" while the inputs differ from it: closing or opening another file
// then asks "Wijzigingen opslaan?" first.
//
// On a screen that holds the form the window is exactly the form and nothing
// scrolls; on a smaller one it opens maximised and scrolls, and the focused
// control is always scrolled into view. Where the window is narrower than the
// form, the form ends just right of its rightmost shown control, so nothing
// scrolls over empty space.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "desktop/ErrorBoxes.h"

class QAction;
class QLabel;
class QSettings;
class QMenu;
class QScrollArea;

namespace velmora {
class TForm1;
}

namespace velmora::qt {

class FormView;
class InputHints;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(TForm1& form, QWidget* parent = nullptr);
  ~MainWindow() override;

  FormView& formView() { return *view_; }
  QScrollArea& scrollArea() { return *scroll_; }

  // The analysis menu between "Bestand" and "Help", made on the first call.
  QMenu* analyseMenu();

  // Where the window's own message boxes go (scenario faults, the about box);
  // a modal box unless a test replaces it.
  void setMessageBox(MessageBox box) { messageBox_ = std::move(box); }

  // The question before changed inputs are closed or replaced ("Wijzigingen
  // opslaan?"): Save, Discard or Cancel. A modal box unless a test replaces it.
  using SaveQuestion = std::function<QMessageBox::StandardButton(QWidget* parent)>;
  void setSaveQuestion(SaveQuestion question) { saveQuestion_ = std::move(question); }
  // Whether the inputs differ from the scenario last opened or saved (from
  // the window as it opens when there is none).
  bool inputsChanged() const;

  // Opens a scenario file: the whole file is checked first; a fault shows one
  // box naming the file and the line and changes nothing. Returns success.
  bool openScenario(const QString& path);
  // Writes every input to `path`; a fault shows one box. Returns success.
  bool saveScenario(const QString& path);
  // The results with their captions, as "Resultaten kopiëren" copies them.
  QString resultsText() const;

  // The size the window takes on the screen it opens on, and whether it opens
  // maximised there (the form does not fit).
  void fitToScreen();

  // Where the window keeps what outlives a run of the program: its size and
  // place, and the last five scenarios opened or saved ("Recente
  // scenario's"). Without settings it keeps nothing. The inputs themselves
  // are never kept: the window opens as the form describes it.
  void useSettings(QSettings& settings);
  QStringList recentScenarios() const;
  static constexpr int MostRecent = 5;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fitFormWidth();
  void createMenus();
  void chooseScenarioToOpen();
  void chooseScenarioToSave();
  // "Opslaan": the open scenario's file, or "Opslaan als…" when there is none.
  void saveOpenScenario();
  // "Nieuw": the window as it opens, after the question about changed inputs.
  void startAnew();
  void remember(const QString& path);
  void showRecent();
  void copyResults();
  void simulate();
  void showAbout();
  void showHowItWorks();
  void scrollToFocus(QWidget* now);
  void showFocusedHint();
  void showTitle();
  void showResultsAge();
  // Asks about changed inputs; false when the user cancels (or a save fails).
  bool mayDiscardInputs();
  void closeEvent(QCloseEvent* event) override;
  QString scenarioDirectory() const;

  TForm1& form_;
  QScrollArea* scroll_;
  FormView* view_;
  InputHints* hints_;
  QLabel* hintLine_ = nullptr;
  QLabel* ageLine_ = nullptr;   // says when the results are not those of the inputs
  bool resultsGreyed_ = false;  // the answer edits and grids are drawn greyed
  // The application's focus signal, which fires while the widgets go.
  QMetaObject::Connection focusFollower_;
  QMenu* fileMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QSettings* settings_ = nullptr;
  QMenu* simulationMenu_ = nullptr;
  QMenu* analyseMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* explanation_ = nullptr;  // "Uitleg in het venster", ticked as CheckBox8 is
  QString lastScenario_;
  std::string savedInputs_;  // the scenario text of the inputs last opened or saved
  SaveQuestion saveQuestion_;
  MessageBox messageBox_ = showMessageBox;
};

}  // namespace velmora::qt
