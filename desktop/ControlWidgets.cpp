#include "desktop/ControlWidgets.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "desktop/GridView.h"

namespace velmora::qt {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

QWidget* createLabel(const Control& control, QWidget* parent) {
  auto* label = new QLabel(toQString(control.text()), parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// An edit that shows an answer (disabled: the player reads it, never types
// in it). It shows the answer's first characters, the ones that tell how big
// a count is, and where the field is too narrow for all of them (the
// "Boerderij" of a stack of a billion spears has ten digits) the whole answer
// is its tooltip. A screen reader reads the edit's value, which is the
// whole text however narrow the field: the description stays the form's, or
// the count would be read twice.
class AnswerEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  void showAnswer(const QString& answer) {
    if (text() != answer) setText(answer);
    // setText leaves the cursor at the end, which shows the last digits.
    setCursorPosition(0);
    fitToolTip();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLineEdit::resizeEvent(event);
    fitToolTip();
  }

  void changeEvent(QEvent* event) override {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitToolTip();
  }

 private:
  // The pixels QLineEdit keeps clear on either side of its text.
  static constexpr int TextMargin = 2;

  // Whether the text is wider than the room QLineEdit draws it in (its
  // contents less the text margins), with the font's bearings that may stick
  // out of the first and the last glyph.
  bool cut() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    const QFontMetricsF metrics(font());
    const double bearings =
        std::max(0.0, -metrics.minLeftBearing()) + std::max(0.0, -metrics.minRightBearing());
    return metrics.horizontalAdvance(text()) + 1 + bearings > contents.width() - 2 * TextMargin;
  }

  void fitToolTip() {
    const QString tip = cut() ? text() : QString();
    if (toolTip() != tip) setToolTip(tip);
  }
};

QWidget* createEdit(const Control& control, QWidget* parent) {
  if (!control.enabled()) {
    auto* answer = new AnswerEdit(parent);
    answer->setMaxLength(std::numeric_limits<int>::max());
    answer->setEnabled(false);
    // A disabled edit shows an answer: the player cannot type in it, but must
    // read it, so its text keeps the colour of typed text.
    QPalette colours = answer->palette();
    colours.setColor(QPalette::Disabled, QPalette::Text,
                     colours.color(QPalette::Active, QPalette::Text));
    answer->setPalette(colours);
    answer->showAnswer(toQString(control.text()));
    return answer;
  }
  auto* edit = new QLineEdit(toQString(control.text()), parent);
  // A pasted army list may be long; the model keeps every character.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setCursorPosition(0);
  return edit;
}

QWidget* createCheckBox(const Control& control, QWidget* parent) {
  auto* box = new QCheckBox(toQString(control.text()), parent);
  box->setChecked(control.checked());
  // The form gives a caption little room beside its box: FormStyle (the
  // application's style) draws it small, in the palette's colours.
  return box;
}

QWidget* createButton(const Control& control, QWidget* parent) {
  auto* button = new QPushButton(toQString(control.text()), parent);
  button->setAutoDefault(false);
  return button;
}

QWidget* createMemo(const Control& control, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(control.lines().size()));
  for (const std::string& line : control.lines()) lines << toQString(line);
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setTabChangesFocus(true);
  return memo;
}

QWidget* createKind(const Control& control, QWidget* parent) {
  switch (control.kind()) {
    case ControlKind::Label:
      return createLabel(control, parent);
    case ControlKind::Edit:
      return createEdit(control, parent);
    case ControlKind::CheckBox:
      return createCheckBox(control, parent);
    case ControlKind::Button:
      return createButton(control, parent);
    case ControlKind::StringGrid:
      return new GridView(*control.grid(), parent);
    case ControlKind::Memo:
      return createMemo(control, parent);
  }
  return new QWidget(parent);
}

bool hasCaption(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::CheckBox || kind == ControlKind::Button;
}

// The width the widget's style leaves for its caption.
int captionRoom(QWidget& widget, const QString& caption) {
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.text = caption;
  if (qobject_cast<QCheckBox*>(&widget) != nullptr) {
    return widget.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &widget).width();
  }
  if (qobject_cast<QPushButton*>(&widget) != nullptr) {
    return widget.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &widget).width();
  }
  return widget.contentsRect().width();
}

// The form's font for the control, drawn a little tighter (up to 3 %), then
// smaller, until the caption fits where the form puts the control: a cut
// caption can read as another word. Spaces at the end take no room.
void fitCaption(QWidget& widget, const Control& control, const QString& caption) {
  const FormFonts fonts = formFonts();
  const QFont base = control.kind() == ControlKind::Label ? fonts.labels : fonts.controls;
  QString shown = caption;
  while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
  const int room = captionRoom(widget, caption);
  const auto fits = [&](const QFont& font) {
    return QFontMetricsF(font, &widget).horizontalAdvance(shown) <= room;
  };
  QFont font = base;
  for (int spacing = 100; spacing >= 97 && !fits(font); --spacing) {
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
  }
  if (!fits(font)) font = base;
  while (!fits(font) && font.pixelSize() > 8) font.setPixelSize(font.pixelSize() - 1);
  widget.setFont(font);
}

}  // namespace

QWidget* createControlWidget(const Control& control, const FormFonts& fonts, QWidget* parent) {
  QWidget* widget = createKind(control, parent);
  widget->setObjectName(toQString(control.name()));
  widget->setFont(control.kind() == ControlKind::Label ? fonts.labels : fonts.controls);
  widget->setGeometry(control.left(), control.top(), control.width(), control.height());
  widget->setFocusPolicy(control.kind() == ControlKind::Label ? Qt::NoFocus : Qt::TabFocus);
  if (hasCaption(control.kind())) {
    widget->setAccessibleName(toQString(control.text()));
    fitCaption(*widget, control, toQString(control.text()));
  }
  widget->setHidden(!control.visible());
  return widget;
}

void drawText(QWidget* widget, const Control& control) {
  const QString text = toQString(control.text());
  if (auto* answer = dynamic_cast<AnswerEdit*>(widget)) {
    answer->showAnswer(text);
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // Rewriting what the user just typed would throw the cursor away.
    if (edit->text() != text) edit->setText(text);
    return;
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  }
  widget->setAccessibleName(text);
  if (hasCaption(control.kind())) fitCaption(*widget, control, text);
}

void drawChecked(QWidget* widget, const Control& control) {
  if (auto* box = qobject_cast<QCheckBox*>(widget)) box->setChecked(control.checked());
}

}  // namespace velmora::qt
