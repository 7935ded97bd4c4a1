#include "desktop/InputHints.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "desktop/ControlWidgets.h"
#include "desktop/FormView.h"
#include "form/FaceTexts.h"

namespace velmora::qt {
namespace {

constexpr const char* HintProperty = "velmoraReadHint";
constexpr int MarkerSize = 7;

// A small triangle in the edit's top-right corner, as a spreadsheet marks a
// cell with a note. It takes no mouse events, so the edit behaves as before.
class Marker : public QWidget {
 public:
  explicit Marker(QLineEdit* edit) : QWidget(edit) {
    setObjectName(QStringLiteral("readHintMarker"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(MarkerSize, MarkerSize);
    hide();
  }

  // One pixel stays free at the top and right: in an edit 100 wide the 7-pixel marker starts at 92
  // and ends at 98.
  void place() { move(parentWidget()->width() - MarkerSize - 1, 1); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corner;
    corner.moveTo(0, 0);
    corner.lineTo(width(), 0);
    corner.lineTo(width(), height());
    corner.closeSubpath();
    // Orange-red reads on light and dark bases alike.
    painter.fillPath(corner, QColor(0xE0, 0x4E, 0x1B));
  }
};

}  // namespace

InputHints::InputHints(FormView& view) : QObject(&view), view_(view) {
  const Window& window = view.window();
  for (std::size_t i = 0; i < window.controlCount(); ++i) {
    auto* edit = qobject_cast<QLineEdit*>(view.widgetAt(i));
    if (edit == nullptr || !edit->isEnabled()) continue;
    // The description is kept before a hint is added to it, so refresh can rebuild it each time
    // instead of stacking hints.
    edits_.push_back({i, edit, new Marker(edit), edit->accessibleDescription()});
  }
  refresh();
}

void InputHints::refresh() {
  const Window& window = view_.window();
  for (const Edit& e : edits_) {
    const std::optional<std::string> hint = hintText(window, window.controlAt(e.index));
    const QString text = hint ? toQString(*hint) : QString();
    if (e.edit->property(HintProperty).toString() == text) continue;
    e.edit->setProperty(HintProperty, text);
    e.edit->setToolTip(text);
    // The edit's own description stays; the hint follows it.
    e.edit->setAccessibleDescription(toQString(
        describedWithHint(e.description.toStdString(), hint ? std::string_view(*hint) : "")));
    static_cast<Marker*>(e.marker)->place();
    e.marker->setVisible(hint.has_value());
  }
}

QString InputHints::hintOf(const QLineEdit& edit) {
  return edit.property(HintProperty).toString();
}

QWidget* InputHints::markerOf(const QLineEdit& edit) {
  auto* marker = edit.findChild<QWidget*>(QStringLiteral("readHintMarker"));
  // isHidden only asks whether the marker itself was hidden, so this also works before the window
  // is shown.
  return marker != nullptr && !marker->isHidden() ? marker : nullptr;
}

}  // namespace velmora::qt
