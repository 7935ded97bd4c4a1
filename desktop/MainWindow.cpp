/*
 * Joins the form to the desktop: it hosts the form's view in a scroll area and adds menus,
 * scenario files, the question about changed inputs and the status lines. Most upkeep hangs on the
 * view's redrawn signal, which refreshes the hints, the form's width, the title, the ticked menu
 * item and the colour of the results. The state that the file commands share is lastScenario_, the
 * open file, and savedInputs_, the scenario text that inputsChanged() compares with the form's
 * present text. Opening and saving replace both, but only once they have succeeded. Every path
 * that would replace or close the inputs goes through mayDiscardInputs() first.
 */
#include "desktop/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "desktop/ControlWidgets.h"
#include "desktop/DesktopSetup.h"
#include "desktop/FormView.h"
#include "desktop/InputHints.h"
#include "form/FaceTexts.h"
#include "form/Form1.h"
#include "form/ResultsText.h"
#include "form/Scenario.h"

namespace velmora::qt {
namespace {

// Two semicolons part the entries of a Qt file filter, so the dialogs offer the scenario files
// first and all files second.
const QString ScenarioFilter = QStringLiteral("Velmora-scenario's (*.velmora);;Alle bestanden (*)");

// The two "Simuleren" buttons: without and with archers; one is shown.
constexpr const char* SimulerenKnoppen[] = {"Button2", "Button1"};

// Room that a control keeps around it when it is scrolled into view.
constexpr int ScrollMargin = 24;

}  // namespace

// The order of the steps matters: the view exists before anything connects to it, the labels
// before the slots that write to them are called, and the window's size comes last.
MainWindow::MainWindow(TForm1& form, QWidget* parent)
    : QMainWindow(parent), form_(form), scroll_(new QScrollArea(this)) {
  view_ = new FormView(form_);
  setWindowTitle(view_->windowTitle());
  loadIconResource();
  setWindowIcon(QIcon(QStringLiteral(":/velmora.svg")));
  // The form keeps its size and places; the scroll area shows what fits.
  view_->setFixedSize(view_->size());
  // The viewport's own size decides how wide the form may be, and scroll bars change it without
  // resizing the window. Its resize events are therefore caught here instead of in the window.
  scroll_->viewport()->installEventFilter(this);
  scroll_->setObjectName(QStringLiteral("formScrollArea"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // The scroll area takes ownership of the view, which was made without a parent.
  scroll_->setWidget(view_);
  // The scroll area leaves the view's size alone; fitFormWidth() alone changes the width, and the
  // height stays as fixed above.
  scroll_->setWidgetResizable(false);
  scroll_->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(scroll_);
  hints_ = new InputHints(*view_);
  // Qt calls slots in the order they were connected. The hints are refreshed before
  // showFocusedHint(), connected further down, reads the focused edit's hint.
  connect(view_, &FormView::redrawn, hints_, &InputHints::refresh);
  connect(view_, &FormView::redrawn, this, &MainWindow::fitFormWidth);
  // This signal covers the whole application, so it also fires for focus in dialogs; both
  // functions check that the widget lies inside the form. The connection is kept because the
  // destructor has to break it by hand.
  focusFollower_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    scrollToFocus(now);
    showFocusedHint();
  });
  // The text of the form as it opens, against which later changes are measured. If the form cannot
  // be written as a scenario, savedInputs_ stays empty.
  const auto written = writeScenario(form_);
  saveQuestion_ = [](QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Wijzigingen opslaan?"),
                    QStringLiteral("De invoer is gewijzigd. Wijzigingen opslaan?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Opslaan"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Niet opslaan"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Annuleren"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the box's close button count as Cancel, so dismissing the question never throws
    // the inputs away.
    box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
  };
  // The focused edit's hint where the eye goes: a line in the status bar.
  hintLine_ = new QLabel(this);
  hintLine_->setObjectName(QStringLiteral("hintLine"));
  // An ordinary status bar widget is hidden while a temporary message shows, such as that of a
  // save; the permanent one at the right stays visible.
  statusBar()->addWidget(hintLine_, 1);
  connect(view_, &FormView::redrawn, this, &MainWindow::showFocusedHint);
  connect(view_, &FormView::redrawn, this, &MainWindow::showTitle);
  // Whether the results are those of the inputs, at the status bar's right.
  ageLine_ = new QLabel(this);
  ageLine_->setObjectName(QStringLiteral("resultsAge"));
  statusBar()->addPermanentWidget(ageLine_);
  connect(view_, &FormView::redrawn, this, &MainWindow::showResultsAge);
  // Called once by hand, because the connection only answers redraws that come later.
  showResultsAge();
  if (const auto* inputs = std::get_if<std::string>(&written)) savedInputs_ = *inputs;
  createMenus();
  // Last, because the wanted height counts the menu bar and the status bar, whose size hints
  // depend on what they hold.
  fitToScreen();
}

// The children go after this body, and the focus moves as they go: the
// window no longer follows it by then.
MainWindow::~MainWindow() {
  disconnect(focusFollower_);
}

void MainWindow::createMenus() {
  fileMenu_ = menuBar()->addMenu(QStringLiteral("&Bestand"));
  QAction* anew = fileMenu_->addAction(QStringLiteral("&Nieuw"), this, &MainWindow::startAnew);
  anew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  QAction* open = fileMenu_->addAction(QStringLiteral("Scenario &openen\u2026"), this,
                                       &MainWindow::chooseScenarioToOpen);
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  recentMenu_ = fileMenu_->addMenu(QStringLiteral("&Recente scenario's"));
  // No settings are known while the window is being built, so the submenu starts empty and
  // disabled; useSettings() fills it.
  showRecent();
  QAction* save = fileMenu_->addAction(QStringLiteral("Scenario op&slaan"), this,
                                       &MainWindow::saveOpenScenario);
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* saveAs = fileMenu_->addAction(QStringLiteral("Scenario opslaan &als\u2026"), this,
                                         &MainWindow::chooseScenarioToSave);
  saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  fileMenu_->addSeparator();
  QAction* copy = fileMenu_->addAction(QStringLiteral("Resultaten &kopi\u00EBren"), this,
                                       &MainWindow::copyResults);
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  fileMenu_->addSeparator();
  QAction* quit = fileMenu_->addAction(QStringLiteral("&Afsluiten"), this, &QWidget::close);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // These keys also work while another, non-modal window of the program is active. "Simuleren"
  // below is bound to this window alone, so F5 in another window does not start it.
  for (QAction* action : {anew, open, save, saveAs, copy, quit}) {
    action->setShortcutContext(Qt::ApplicationShortcut);
  }

  // "Simuleren" without the mouse: the shown button of the two fires as a key
  // press on it would, so the focus, Tab and Enter stay as they are.
  simulationMenu_ = menuBar()->addMenu(QStringLiteral("&Simulatie"));
  // The menu shows every key, not only the first.
  QAction* run = simulationMenu_->addAction(QStringLiteral("&Simuleren\tF5, Ctrl+Enter"), this,
                                            &MainWindow::simulate);
  // Qt tells the Enter of the main keyboard (Key_Return) from that of the numeric keypad
  // (Key_Enter), so both are listed.
  run->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
                     QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  run->setShortcutContext(Qt::WindowShortcut);
  // Both buttons get the tooltip, since either may be the one shown.
  for (const char* name : SimulerenKnoppen) {
    view_->widget(name)->setToolTip(QStringLiteral("Simuleren (F5 of Ctrl+Enter)"));
  }

  // The analysis menu, when there is one, goes between these two: analyseMenu().
  helpMenu_ = menuBar()->addMenu(QStringLiteral("&Help"));
  QAction* how =
      helpMenu_->addAction(QStringLiteral("&Hoe werkt het?"), this, &MainWindow::showHowItWorks);
  how->setShortcut(QKeySequence(Qt::Key_F1));
  how->setShortcutContext(Qt::ApplicationShortcut);
  // The form's own help text beside the grids, ticked as its check box is.
  explanation_ = helpMenu_->addAction(QStringLiteral("&Uitleg in het venster"));
  explanation_->setCheckable(true);
  // Listens to triggered, not toggled: setChecked() in the connection below does not emit
  // triggered, so following the check box cannot set it again and start a loop.
  connect(explanation_, &QAction::triggered, this, [this](bool on) {
    form_.check(form_.control("CheckBox8"), on);
    view_->redraw();
  });
  connect(view_, &FormView::redrawn, this,
          [this] { explanation_->setChecked(form_.control("CheckBox8").checked()); });
  helpMenu_->addSeparator();
  helpMenu_->addAction(QStringLiteral("&Over Velmora Simulator+"), this, &MainWindow::showAbout);
}

void MainWindow::showHowItWorks() {
  messageBox_(this, QMessageBox::Information, QStringLiteral("Hoe werkt het?"),
              toQString(HowItWorksText));
}

// Needs helpMenu_, whose action marks the place to insert before; createMenus() has made it by the
// end of the constructor. Later calls return the same menu.
QMenu* MainWindow::analyseMenu() {
  if (analyseMenu_ == nullptr) {
    analyseMenu_ = new QMenu(QStringLiteral("&Analyse"), this);
    menuBar()->insertMenu(helpMenu_->menuAction(), analyseMenu_);
  }
  return analyseMenu_;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only looks at the event and passes it on, so the viewport still handles its own resize.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize) fitFormWidth();
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::fitFormWidth() {
  // Right of the rightmost shown control, with the form's own left margin.
  int right = 0, margin = VensterBreedte;
  for (std::size_t i = 0; i < form_.controlCount(); ++i) {
    const Control& control = form_.controlAt(i);
    if (!control.visible()) continue;
    margin = std::min(margin, control.left());
    right = std::max(right, control.left() + control.width());
  }
  // Say VensterBreedte is 1400, the leftmost shown control starts at 8 and the rightmost ends at
  // 1000. The form is then at least 1008 wide: a viewport of 900 gives 1008 and scrolls, 1200
  // gives 1200, and 1600 gives 1400. The inner min keeps the lower bound from passing the upper
  // one, which std::clamp requires.
  const int width = std::clamp(scroll_->viewport()->width(),
                               std::min(right + margin, VensterBreedte), VensterBreedte);
  // A new width can add or remove a scroll bar, which resizes the viewport and leads back here;
  // the test ends that round once the width has settled.
  if (view_->width() != width) view_->setFixedWidth(width);
}

void MainWindow::fitToScreen() {
  const QSize wanted(VensterBreedte, view_->height() + menuBar()->sizeHint().height() +
                                         statusBar()->sizeHint().height());
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen there is nothing to fit to, so the window just takes the size it wants.
  if (screen == nullptr) {
    resize(wanted);
    return;
  }
  const QRect available = screen->availableGeometry();
  // The title bar and the border come on top of the client area.
  const QSize frame(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const bool fits = wanted.width() + frame.width() <= available.width() &&
                    wanted.height() + frame.height() <= available.height();
  // When the form does not fit, this smaller size is what the window returns to when it is no
  // longer maximised.
  resize(wanted.boundedTo(available.size() - frame));
  move(available.topLeft());
  // Only the maximised bit changes; the other window states are kept.
  setWindowState(fits ? windowState() & ~Qt::WindowMaximized : windowState() | Qt::WindowMaximized);
}

// Compares text, not edits made: typing a value and typing the old one back counts as unchanged.
// Inputs that cannot be written as a scenario count as changed, so the question is asked rather
// than skipped.
bool MainWindow::inputsChanged() const {
  const auto written = writeScenario(form_);
  const auto* inputs = std::get_if<std::string>(&written);
  return inputs == nullptr || *inputs != savedInputs_;
}

void MainWindow::showTitle() {
  QString title = view_->windowTitle();
  if (!lastScenario_.isEmpty())
    title += QStringLiteral(" \u2014 ") + QFileInfo(lastScenario_).fileName();
  if (inputsChanged()) title += QLatin1Char('*');
  // Runs after every redraw, so the window title is set only when it really differs.
  if (windowTitle() != title) setWindowTitle(title);
}

// True means the caller may go on. With an open file, Save succeeds or fails with saveScenario().
bool MainWindow::mayDiscardInputs() {
  if (!inputsChanged()) return true;
  switch (saveQuestion_(this)) {
    case QMessageBox::Save:
      if (!lastScenario_.isEmpty()) return saveScenario(lastScenario_);
      chooseScenarioToSave();
      // The file dialog may have been cancelled or the save may have failed, and
      // chooseScenarioToSave() does not report which. A successful save updates savedInputs_, so
      // inputs that still differ mean nothing was saved.
      return !inputsChanged();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (mayDiscardInputs()) {
    // Stored only when the window really closes; a cancelled close leaves the settings as they
    // were.
    if (settings_ != nullptr) settings_->setValue(QStringLiteral("venster"), saveGeometry());
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::useSettings(QSettings& settings) {
  // Only the address is kept, so the settings must outlive the window's use of them: closing and
  // remember() still write to them.
  settings_ = &settings;
  const QByteArray geometry = settings.value(QStringLiteral("venster")).toByteArray();
  // Replaces the size that fitToScreen() chose in the constructor; without a stored geometry that
  // size stands.
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  showRecent();
}

QStringList MainWindow::recentScenarios() const {
  return settings_ != nullptr ? settings_->value(QStringLiteral("recent")).toStringList()
                              : QStringList();
}

// The scenario opened or saved last comes first; a file only once.
void MainWindow::remember(const QString& path) {
  if (settings_ == nullptr) return;
  QStringList recent = recentScenarios();
  // Absolute, so that one file reached by a relative and by a full path is listed once. From a b c
  // d e, opening c gives c a b d e, and opening f after that gives f c a b d.
  const QString file = QFileInfo(path).absoluteFilePath();
  recent.removeAll(file);
  recent.prepend(file);
  while (recent.size() > MostRecent) recent.removeLast();
  settings_->setValue(QStringLiteral("recent"), recent);
  showRecent();
}

void MainWindow::showRecent() {
  if (recentMenu_ == nullptr) return;
  recentMenu_->clear();
  const QStringList recent = recentScenarios();
  // The entries are numbered from 1, and the ampersand makes that digit the key that picks the
  // entry. The file name is filled in last, so a percent sign in it is not taken for a place to
  // fill.
  for (qsizetype i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    recentMenu_
        ->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this,
                    [this, path] {
                      if (mayDiscardInputs()) openScenario(path);
                    })
        ->setToolTip(QDir::toNativeSeparators(path));
  }
  recentMenu_->setEnabled(!recent.isEmpty());
}

void MainWindow::startAnew() {
  if (!mayDiscardInputs()) return;
  form_.startAnew();
  // Without an open file the next "Scenario opslaan" asks for a name instead of overwriting the
  // scenario that was open before.
  lastScenario_.clear();
  const auto written = writeScenario(form_);
  // Set before the redraw, because the title is worked out again from it and would otherwise show
  // the star.
  if (const auto* inputs = std::get_if<std::string>(&written)) savedInputs_ = *inputs;
  view_->redraw();
  showTitle();
}

void MainWindow::saveOpenScenario() {
  if (lastScenario_.isEmpty()) {
    chooseScenarioToSave();
  } else {
    saveScenario(lastScenario_);
  }
}

void MainWindow::showFocusedHint() {
  if (hintLine_ == nullptr) return;  // focus moves while the window is being built
  const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
  // The focus may be on a button, a grid or an edit of another window; all of these give an empty
  // hint. The hint is also empty whenever edit is null, so the line below never reads a name
  // through a null pointer.
  const QString hint =
      edit != nullptr && view_->isAncestorOf(edit) ? InputHints::hintOf(*edit) : QString();
  hintLine_->setText(hint.isEmpty() ? QString()
                                    : edit->accessibleName() + QStringLiteral(": ") + hint);
}

void MainWindow::scrollToFocus(QWidget* now) {
  // Focus that leaves the form, or no focus at all, leaves the scroll position as it is.
  if (now != nullptr && view_->isAncestorOf(now)) {
    // The whole control, not only its cursor: a grid shows all its rows.
    const QRect place(now->mapTo(view_, QPoint(0, 0)), now->size());
    // The margins count from the centre, so they hold half the control plus ScrollMargin. A
    // control 100 wide asks for 50 + 24 = 74 on either side, which shows all of it with about 24
    // to spare.
    scroll_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + ScrollMargin,
                           place.height() / 2 + ScrollMargin);
  }
}

QString MainWindow::scenarioDirectory() const {
  if (!lastScenario_.isEmpty()) return QFileInfo(lastScenario_).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void MainWindow::chooseScenarioToOpen() {
  // Asked before the file dialog. If the answer leads to a save, lastScenario_ is new by then and
  // the dialog starts in that file's folder.
  if (!mayDiscardInputs()) return;
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Scenario openen"),
                                                    scenarioDirectory(), ScenarioFilter);
  if (!path.isEmpty()) openScenario(path);
}

void MainWindow::chooseScenarioToSave() {
  QString start = lastScenario_;
  if (start.isEmpty())
    start = QDir(scenarioDirectory()).filePath(QStringLiteral("scenario.velmora"));
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Scenario opslaan als"), start,
                                              ScenarioFilter);
  if (path.isEmpty()) return;
  // "plan" gets ScenarioExtension added, while "plan.txt" stays as typed. So does "plan.2",
  // because whatever follows the last dot counts as a suffix.
  if (QFileInfo(path).suffix().isEmpty()) path += toQString(ScenarioExtension);
  saveScenario(path);
}

bool MainWindow::openScenario(const QString& path) {
  // The path goes over as UTF-16, so letters outside the system's narrow code page survive on
  // Windows too.
  const auto loaded = loadScenario(std::filesystem::path(path.toStdU16String()), form_);
  if (const auto* fault = std::get_if<ScenarioFault>(&loaded)) {
    const QString where = QStringLiteral("Bestand: %1").arg(QDir::toNativeSeparators(path));
    messageBox_(this, QMessageBox::Critical, QStringLiteral("Scenario openen"),
                toQString(scenarioOpenFaultText(*fault, where.toStdString())));
    return false;
  }
  // Ticked and typed as the user would: the switch handlers run.
  const Errors errors = applyScenario(std::get<Scenario>(loaded), form_);
  // Taken from the form after the scenario is applied, not from the file: what the handlers made
  // of the inputs is the state that counts as unchanged.
  const auto written = writeScenario(form_);
  lastScenario_ = path;
  remember(path);
  if (const auto* inputs = std::get_if<std::string>(&written)) savedInputs_ = *inputs;
  view_->redraw();
  // Errors from the handlers do not undo the opening. They are shown after the redraw, and the
  // function still returns true.
  view_->showErrorBoxes(errors);
  showTitle();
  return true;
}

bool MainWindow::saveScenario(const QString& path) {
  // Written to text before the file is touched, so a fault in the inputs leaves an existing file
  // alone.
  const auto written = writeScenario(form_);
  QString problem;
  if (const auto* fault = std::get_if<ScenarioFault>(&written)) {
    problem = toQString(fault->message);
  } else {
    const std::string& text = std::get<std::string>(written);
    // QSaveFile writes to a temporary file and puts it in place of the old one only on commit().
    // The conditions run in order, so a failed or short write never reaches commit() and the
    // previous scenario survives.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
      problem = file.errorString();
    }
  }
  if (!problem.isEmpty()) {
    messageBox_(
        this, QMessageBox::Critical, QStringLiteral("Scenario opslaan"),
        toQString(scenarioSaveFaultText(
            {0, problem.toStdString()},
            QStringLiteral("Bestand: %1").arg(QDir::toNativeSeparators(path)).toStdString())));
    return false;
  }
  lastScenario_ = path;
  remember(path);
  // The very text that went into the file, so the comparison in inputsChanged() is with what was
  // saved.
  savedInputs_ = std::get<std::string>(written);
  showTitle();
  statusBar()->showMessage(QStringLiteral("Opgeslagen: %1").arg(QDir::toNativeSeparators(path)),
                           4000);
  return true;
}

QString MainWindow::resultsText() const {
  return toQString(ResultatenTekst(form_));
}

// At most one button fires, the first one found visible; when neither is shown nothing happens.
void MainWindow::simulate() {
  for (const char* name : SimulerenKnoppen) {
    if (form_.control(name).visible()) {
      view_->clickButton(name);
      return;
    }
  }
}

void MainWindow::copyResults() {
  QGuiApplication::clipboard()->setText(resultsText());
  const QString age = toQString(resultsAgeText(form_.resultsAge()));
  statusBar()->showMessage(age.isEmpty() ? QStringLiteral("Resultaten gekopieerd.")
                                         : QStringLiteral("Resultaten gekopieerd. ") + age,
                           4000);
}

// Results of other inputs (or of none yet) are greyed, with a line that says
// why; the next run that writes its results gives them their colour back.
void MainWindow::showResultsAge() {
  const TForm1::ResultsAge age = form_.resultsAge();
  const QString line = toQString(resultsAgeText(age));
  if (ageLine_->text() != line) ageLine_->setText(line);
  const bool greyed = age != TForm1::ResultsAge::Current;
  // The colours are set only when the state flips, not on every redraw. The status line above is
  // still brought up to date, since its text can change while the results stay greyed.
  if (greyed == resultsGreyed_) return;
  resultsGreyed_ = greyed;
  // Greyed, but still as readable as text must be: a third of the way from
  // the text's colour to the window's.
  const QPalette standard = QApplication::palette();
  // Both colours come from the application's palette, not from the widgets, so greying twice does
  // not fade the text further.
  const QColor text = standard.color(QPalette::Active, QPalette::Text);
  const QColor face = standard.color(QPalette::Active, QPalette::Window);
  // With text 0 and window 240 a channel becomes 0 + 240 / 3 = 80. In a dark theme with text 255
  // and window 30 it becomes 255 - 225 / 3 = 180, so the mix works in both directions.
  const auto mix = [](int a, int b) { return a + (b - a) / 3; };
  const QColor colour = greyed
                            ? QColor(mix(text.red(), face.red()), mix(text.green(), face.green()),
                                     mix(text.blue(), face.blue()))
                            : text;
  for (std::size_t i = 0; i < form_.controlCount(); ++i) {
    const Control& control = form_.controlAt(i);
    // Answers are the disabled edits and all string grids; edits that take input keep their
    // colour. The index is shared: controlAt(i) and widgetAt(i) must stand for the same control.
    const bool answer = (control.kind() == ControlKind::Edit && !control.enabled()) ||
                        control.kind() == ControlKind::StringGrid;
    QWidget* widget = answer ? view_->widgetAt(i) : nullptr;
    if (widget == nullptr) continue;
    QPalette colours = widget->palette();
    // An answer edit is disabled: its text takes the colour of typed text
    // while it is current.
    colours.setColor(QPalette::Disabled, QPalette::Text, colour);
    // The grids among the answers may be enabled, so the active and inactive groups need the
    // colour as well.
    colours.setColor(QPalette::Active, QPalette::Text, colour);
    colours.setColor(QPalette::Inactive, QPalette::Text, colour);
    widget->setPalette(colours);
  }
}

void MainWindow::showAbout() {
  messageBox_(this, QMessageBox::Information, QStringLiteral("Over Velmora Simulator+"),
              QStringLiteral("Velmora Simulator+ %1\n\n"
                             "Rekent uit hoeveel clears een stack kost, wat de aanvaller "
                             "daarbij verliest, hoe lang de troepen in de bouw zijn en hoeveel "
                             "verdediging een aantal dorpen oplevert.\n\n"
                             "Vrije software onder de GNU General Public License, versie 3 of "
                             "later. Zonder enige garantie.")
                  .arg(QCoreApplication::applicationVersion()));
}

}  // namespace velmora::qt
