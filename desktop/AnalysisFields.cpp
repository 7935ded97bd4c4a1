/*
 * Builds the pieces the analysis dialogs are put together from and holds the rules they share for
 * closing, sizing and reporting errors. A dialog makes its widgets in the order Tab should visit
 * them, places them in the layout from scrollingContents, and calls fitToScreen once that layout
 * is filled. When a run is asked for, LuckFields hands over its fields as text, inputOrSay reads
 * the window, and either a bad field or a failed read ends in the caller's error box. RunButtons
 * then shows whether a run goes. Widgets belong to the dialog through Qt's parent links, so the
 * structs hold plain pointers and delete nothing.
 */
#include "desktop/AnalysisFields.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "desktop/ControlWidgets.h"
#include "form/AnalysisInput.h"
#include "form/ArmyNeededTexts.h"
#include "form/DialogModel.h"
#include "form/FaceTexts.h"
#include "numbers/CheckedArithmetic.h"
#include "window/Window.h"

namespace velmora::qt {

// Sluiten and Escape do what the window's close button does: a run that
// goes is cancelled, and the dialog closes.
void AnalysisDialog::reject() {
  cancel();
  QDialog::reject();
}

// Calls QDialog::reject directly, since cancel() has been called already; accepting the event lets
// the window system's close go through.
void AnalysisDialog::closeEvent(QCloseEvent* event) {
  cancel();
  QDialog::reject();
  event->accept();
}

// The dialog's own layout holds only the scroll area; the returned layout belongs to the widget
// inside it. Widgets made with the dialog as parent move to that inner widget when they are laid
// out, and findChild on the dialog still reaches them because it searches all levels. The name
// "contents" is what fitToScreen looks for.
QVBoxLayout* scrollingContents(QDialog* dialog) {
  auto* scroll = new QScrollArea(dialog);
  scroll->setObjectName(QStringLiteral("contents"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* contents = new QWidget(scroll);
  scroll->setWidget(contents);
  auto* outer = new QVBoxLayout(dialog);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  return new QVBoxLayout(contents);
}

// Call it after the layout is filled, as the size hint counts only what is there by then. With a
// screen of 1040 pixels available and a title bar of 30, a wish of 1200 high becomes 1010, and the
// rest is reached by scrolling. Without a screen the wish is used uncut.
void fitToScreen(QDialog* dialog, QSize wanted) {
  if (auto* scroll = dialog->findChild<QScrollArea*>(QStringLiteral("contents"))) {
    wanted = wanted.expandedTo(scroll->widget()->sizeHint());
  }
  const QScreen* screen = dialog->parentWidget() != nullptr ? dialog->parentWidget()->screen()
                                                            : QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    dialog->resize(wanted);
    return;
  }
  const QSize room = screen->availableGeometry().size() -
                     QSize(0, dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight));
  dialog->resize(wanted.boundedTo(room));
}

std::uint64_t clockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Microseconds: different at every opening, and short enough to note down.
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

QSpinBox* makeSpinBox(QWidget* parent, const NumberField& field) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(toQString(field.name));
  // The range goes first: a new QSpinBox runs from 0 to 99 and would cut a larger default down to
  // 99.
  box->setRange(field.low, field.high);
  box->setValue(field.value);
  box->setAccessibleName(toQString(field.accessibleName));
  return box;
}

QLineEdit* makeSeedEdit(QWidget* parent) {
  auto* edit = new QLineEdit(QString::number(clockSeed()), parent);
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), edit));
  edit->setAccessibleName(toQString(SeedAccessibleName));
  // Wide enough for the largest seed, 20 digits: Qt sizes an edit for 17
  // times 'x' plus its frame and margins.
  const QFontMetrics metrics(edit->font());
  // What remains of the size hint after the text is the frame and margins. With an 'x' of 7 pixels
  // and a hint of 127, that is 127 - 119 = 8; digits of 8 pixels then give a minimum of 160 + 8 =
  // 168.
  const int frame = edit->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
  edit->setMinimumWidth(metrics.horizontalAdvance(QString(20, QLatin1Char('8'))) + frame);
  return edit;
}

std::optional<BattleInput> inputOrSay(TForm1& form, QWidget* dialog, const ErrorBox& box) {
  return inputOrSay([&] { return analyseInput(form); }, dialog, box);
}

std::optional<BattleInput> inputOrSay(const std::function<BattleInput()>& read, QWidget* dialog,
                                      const ErrorBox& box) {
  // Only a HandlerError becomes a box and an empty result; another exception passes on to the
  // caller.
  try {
    return read();
  } catch (const HandlerError& e) {
    box(dialog, QCoreApplication::applicationName(), {e.kind(), errorBoxText(e.what())});
    return std::nullopt;
  }
}

QLabel* makeStaleNote(QWidget* dialog) {
  auto* note = new QLabel(toQString(StaleText), dialog);
  note->setObjectName(QStringLiteral("verouderd"));
  note->setWordWrap(true);
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  note->hide();
  return note;
}

QLabel* makeAnswerLabel(QWidget* dialog, const char* objectName) {
  auto* label = new QLabel(dialog);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

QPushButton* makeTakeOverButton(QWidget* dialog) {
  auto* button = new QPushButton(toQString(TakeOverCaption), dialog);
  button->setObjectName(QStringLiteral("overnemen"));
  button->setEnabled(false);
  return button;
}

// The members are made in the order the struct declares them, which sets the Tab order, so
// reordering the declarations reorders the keyboard path. The two radio buttons exclude each other
// because they share a parent, before and after the layout moves them.
LuckFields::LuckFields(QWidget* dialog)
    : fixed(new QRadioButton(dialog)),
      certain(new QRadioButton(toQString(CertainCaption), dialog)),
      percent(makeSpinBox(dialog, PercentField)),
      runs(makeSpinBox(dialog, RunsField)),
      seed(makeSeedEdit(dialog)) {
  fixed->setObjectName(QStringLiteral("vast"));
  fixed->setChecked(true);
  certain->setObjectName(QStringLiteral("zekerheid"));
  percent->setSuffix(QStringLiteral(" %"));
  seed->setObjectName(toQString(SeedField));
  // Captures this, so the struct must stay at its address as long as the dialog lives: a copied or
  // moved LuckFields would leave the connection pointing at the old one. Its owner therefore
  // builds it in place with emplace.
  const auto zekerheid = [this](bool on) {
    percent->setEnabled(on);
    runs->setEnabled(on);
    seed->setEnabled(on);
  };
  // Called once by hand, because toggled fires only on a change and this button starts unchecked.
  zekerheid(false);
  QObject::connect(certain, &QRadioButton::toggled, dialog, zekerheid);
}

void LuckFields::addTo(QFormLayout& rows) const {
  rows.addRow(fixed);
  rows.addRow(certain);
  rows.addRow(toQString(PercentField.label), percent);
  rows.addRow(toQString(RunsField.label), runs);
  rows.addRow(toQString(SeedLabel), seed);
}

void LuckFields::showTypedLuck(TForm1& form) {
  // The button has no caption until this is called. The leading & makes the caption's first
  // character its Alt key.
  fixed->setText(QStringLiteral("&") + toQString(fixedLuckCaption(form)));
}

LuckTexts LuckFields::texts() const {
  // Taken from value(), not text(), so the suffix stays out: a box showing "95 %" gives "95".
  return {certain->isChecked(), QString::number(percent->value()).toStdString(),
          QString::number(runs->value()).toStdString(), seed->text().toStdString()};
}

void sayFault(const FieldFault& fault, QWidget* dialog, const ErrorBox& box) {
  box(dialog, dialog->windowTitle(), {ErrorKind::Conversion, fault.text});
  // The fault names its field by object name, so the names set on the fields must match the
  // model's; with no match only the box appears.
  if (auto* field = dialog->findChild<QWidget*>(toQString(fault.field))) field->setFocus();
}

RunButtons::RunButtons(QWidget* dialog)
    : start(new QPushButton(QStringLiteral("&Start"), dialog)),
      cancel(new QPushButton(QStringLiteral("&Annuleren"), dialog)),
      close(new QPushButton(QStringLiteral("S&luiten"), dialog)),
      row(new QHBoxLayout),
      progress(new QProgressBar(dialog)) {
  start->setObjectName(QStringLiteral("start"));
  start->setDefault(true);
  cancel->setObjectName(QStringLiteral("annuleren"));
  close->setObjectName(QStringLiteral("sluiten"));
  cancel->setEnabled(false);
  // The row has no parent until the dialog adds it to its layout, which then owns it; the buttons
  // are the dialog's from the start.
  row->addWidget(start);
  row->addWidget(cancel);
  row->addStretch(1);
  row->addWidget(close);
  progress->setObjectName(QStringLiteral("progress"));
  progress->setRange(0, 1000);
  progress->setValue(0);
  progress->setTextVisible(false);
  progress->setAccessibleName(QStringLiteral("Voortgang"));
}

// Enabling comes before setFocus, since a disabled widget cannot take the focus. At the end of a
// run the bar is left as it stands: the dialog decides whether to fill it.
void RunButtons::setRunning(bool running) {
  start->setEnabled(!running);
  cancel->setEnabled(running);
  if (running) {
    progress->setValue(0);
    cancel->setFocus();
  } else {
    start->setFocus();
  }
}

}  // namespace velmora::qt
