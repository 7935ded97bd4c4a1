#include "desktop/Accessibility.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

#include "desktop/ControlWidgets.h"
#include "desktop/DesktopSetup.h"
#include "desktop/FormView.h"
#include "form/AccessibleNames.h"

namespace velmora::qt {

namespace {

double channel(double value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

QColor blend(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

// The application's style, with a focus mark that stands out: a solid frame
// in focusMarkColour around the focused check box's caption, the current
// cell of a focused table, and the frame of a focused table or text area.
// Everything else, the pale marks of edits and buttons included (they are
// strong enough), is the base style's own.
class FocusMarkStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // The check boxes keep the form's box and spacing, so their captions keep
  // the room the form gives them.
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override {
    const int own = FormStyle::formMetric(metric);
    return own >= 0 ? own : QProxyStyle::pixelMetric(metric, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect && marked(widget)) {
      const bool cell = qobject_cast<const QAbstractItemView*>(widget) != nullptr;
      drawMark(painter, option->rect, option->palette, cell ? 2 : 1);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_Frame && (option->state & State_HasFocus) &&
        qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
      const int width = std::max(1, proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget));
      drawMark(painter, option->rect, option->palette, width);
    }
  }

 private:
  static bool marked(const QWidget* widget) {
    return qobject_cast<const QCheckBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr;
  }

  static void drawMark(QPainter* painter, const QRect& rect, const QPalette& palette, int width) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(focusMarkColour(palette));
    const QRect inner = rect.adjusted(width, width, -width, -width);
    painter->drawRect(QRect(rect.left(), rect.top(), rect.width(), width));
    painter->drawRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width));
    painter->drawRect(QRect(rect.left(), inner.top(), width, inner.height()));
    painter->drawRect(QRect(rect.right() - width + 1, inner.top(), width, inner.height()));
    painter->restore();
  }
};

QStyle* focusMarkStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    style = new FocusMarkStyle(base);  // the proxy owns its base
    style->setParent(qApp);
  }
  return style;
}

// A table or text area repaints only its cells when the focus comes or
// goes; its frame, which carries the mark, has to be drawn again as well.
class FrameRepaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      static_cast<QWidget*>(watched)->update();
    }
    return false;
  }
};

QAccessibleInterface* programRoles(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // A window of its own is a frame named after its title; inside a main
  // window the form is one pane among others and keeps the default role.
  if (className == QLatin1String(FormView::staticMetaObject.className()) && widget->isWindow()) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

QString withoutColon(QString caption) {
  caption.remove(QLatin1Char('&'));
  while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(' '))) caption.chop(1);
  return caption;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor focusMarkColour(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  const QColor base = palette.color(QPalette::Base);
  // Below this luminance white stands out more than black.
  const bool dark = luminance(window) < 0.18;
  const QColor goal = dark ? QColor(Qt::white) : QColor(Qt::black);
  QColor mark = palette.color(QPalette::Highlight).toRgb();
  for (int step = 0; step < 20; ++step) {
    if (contrastRatio(mark, window) >= 4.5 && contrastRatio(mark, base) >= 3.0) break;
    mark = blend(mark, goal, 0.15);
  }
  return mark;
}

void installAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(&programRoles);
    return true;
  }();
  (void)installed;
}

void applyFocusMarks(QWidget* root) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  QStyle* style = focusMarkStyle();
  for (QWidget* widget : widgets) {
    if (widget->focusPolicy() == Qt::NoFocus || widget->style() == style) continue;
    widget->setStyle(style);
    if (qobject_cast<QAbstractScrollArea*>(widget) != nullptr) {
      widget->installEventFilter(new FrameRepaint(widget));
    }
  }
}

void applyAccessibleNames(QWidget* dialog) {
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    QWidget* field = label->buddy();
    if (field == nullptr || !field->accessibleName().isEmpty()) continue;
    field->setAccessibleName(withoutColon(label->text()));
  }
  installAccessibleRoles();
  applyFocusMarks(dialog);
}

void applyAccessibility(FormView& view) {
  installAccessibleRoles();
  const Window& window = view.window();
  for (std::size_t i = 0; i < window.controlCount(); ++i) {
    const AccessibleText text = accessibleText(window, window.controlAt(i));
    QWidget* widget = view.widgetAt(i);
    if (!text.name.empty()) widget->setAccessibleName(toQString(text.name));
    widget->setAccessibleDescription(toQString(text.description));
    if (text.buddy.empty()) continue;
    if (auto* label = qobject_cast<QLabel*>(view.widget(text.buddy))) label->setBuddy(widget);
  }
  applyFocusMarks(&view);
}

}  // namespace velmora::qt
