/*
 * Draws one bar per share and, over the bars, a line of their running sum against an axis of 0 to
 * 100 %. The setters only store their values and ask for a repaint; paintEvent works out all
 * places anew from the widget's size and font. Shares are fractions of 1, and the one at index i
 * stands for first_ + i clears.
 */
#include "desktop/ShareChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace velmora::qt {

ShareChart::ShareChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QStringLiteral("Verdeling van de clears"));
  setAccessibleDescription(
      QStringLiteral("Staven: het aandeel van de runs per aantal clears; lijn: het "
                     "cumulatieve aandeel. De tabel eronder geeft dezelfde getallen."));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ShareChart::setShares(std::vector<double> shares, int first) {
  shares_ = std::move(shares);
  first_ = std::max(1, first);
  update();
}

void ShareChart::setMuted(bool muted) {
  if (muted_ == muted) return;
  muted_ = muted;
  update();
}

QString ShareChart::axisTitle() const {
  if (shares_.empty() || first_ <= 1) return QStringLiteral("Aantal clears");
  return QStringLiteral("Aantal clears, vanaf %1 (minder kwam niet voor)").arg(first_);
}

void ShareChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  const QPalette::ColorGroup group = muted_ ? QPalette::Disabled : QPalette::Active;
  p.fillRect(rect(), pal.base());

  const QFontMetrics fm(font());
  const int left = fm.horizontalAdvance(QStringLiteral("100 %")) + 8;
  const int bottom = 2 * fm.height() + 8;  // the numbers of clears and the caption
  // The minimum of 10 keeps the plot's size positive in a tiny widget, where the subtraction would
  // go below zero.
  const QRectF plot(left, 6, std::max(10, width() - left - 10),
                    std::max(10, height() - bottom - 12));

  // The share axis: 0, 25, 50, 75 and 100 %.
  p.setPen(pal.color(QPalette::Mid));
  for (int pct = 0; pct <= 100; pct += 25) {
    // Y grows downwards, so shares are measured up from the bottom: 25 % of a plot 200 high lies
    // 50 above it.
    const double y = plot.bottom() - plot.height() * pct / 100.0;
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(pal.color(group, QPalette::Text));
    p.drawText(QRectF(0, y - fm.height() / 2.0, left - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(pct));
    // The label changed the pen; the next grid line needs its own colour again.
    p.setPen(pal.color(QPalette::Mid));
  }
  p.setPen(pal.color(group, QPalette::Text));
  p.drawText(QRectF(plot.left(), plot.bottom() + 3 + fm.height(), plot.width(), fm.height()),
             Qt::AlignHCenter, axisTitle());
  // Without shares the axis and caption remain, and the division by their number below is not
  // reached.
  if (shares_.empty()) return;

  const auto n = static_cast<double>(shares_.size());
  const double slot = plot.width() / n;
  // A slot of 50 gives a bar of 40 with 5 free on each side; with very many shares a bar still
  // keeps one pixel.
  const double bar = std::max(1.0, slot * 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(muted_ ? pal.color(QPalette::Mid) : pal.color(QPalette::Highlight));
  QPainterPath line;
  double cumulative = 0;
  for (std::size_t i = 0; i < shares_.size(); ++i) {
    const double x = plot.left() + slot * static_cast<double>(i);
    const double h = plot.height() * shares_[i];
    p.drawRect(QRectF(x + (slot - bar) / 2, plot.bottom() - h, bar, h));
    cumulative += shares_[i];
    // Rounding can bring the sum just above 1, which would put the line outside the plot.
    const QPointF point(x + slot / 2, plot.bottom() - plot.height() * std::min(cumulative, 1.0));
    if (i == 0) {
      line.moveTo(point);
    } else {
      line.lineTo(point);
    }
  }
  // Without this the path would be filled with the bars' brush.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(pal.color(group, QPalette::Text), 2));
  p.drawPath(line);

  // The clears axis: a label at about every 60 pixels.
  const int step = std::max(1, static_cast<int>(60 / std::max(slot, 1.0)));
  for (std::size_t i = 0; i < shares_.size(); i += static_cast<std::size_t>(step)) {
    const double x = plot.left() + slot * static_cast<double>(i) + slot / 2;
    p.drawText(QRectF(x - 30, plot.bottom() + 3, 60, fm.height()), Qt::AlignHCenter,
               QString::number(static_cast<qsizetype>(i) + first_));
  }
}

}  // namespace velmora::qt
