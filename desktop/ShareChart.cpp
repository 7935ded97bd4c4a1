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

void ShareChart::setShares(std::vector<double> shares) {
  shares_ = std::move(shares);
  update();
}

void ShareChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  p.fillRect(rect(), pal.base());

  const QFontMetrics fm(font());
  const int left = fm.horizontalAdvance(QStringLiteral("100 %")) + 8;
  const int bottom = fm.height() + 6;
  const QRectF plot(left, 6, std::max(10, width() - left - 10),
                    std::max(10, height() - bottom - 12));

  // The share axis: 0, 25, 50, 75 and 100 %.
  p.setPen(pal.color(QPalette::Mid));
  for (int pct = 0; pct <= 100; pct += 25) {
    const double y = plot.bottom() - plot.height() * pct / 100.0;
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(pal.color(QPalette::Text));
    p.drawText(QRectF(0, y - fm.height() / 2.0, left - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(pct));
    p.setPen(pal.color(QPalette::Mid));
  }
  if (shares_.empty()) return;

  const auto n = static_cast<double>(shares_.size());
  const double slot = plot.width() / n;
  const double bar = std::max(1.0, slot * 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(pal.color(QPalette::Highlight));
  QPainterPath line;
  double cumulative = 0;
  for (std::size_t i = 0; i < shares_.size(); ++i) {
    const double x = plot.left() + slot * static_cast<double>(i);
    const double h = plot.height() * shares_[i];
    p.drawRect(QRectF(x + (slot - bar) / 2, plot.bottom() - h, bar, h));
    cumulative += shares_[i];
    const QPointF point(x + slot / 2, plot.bottom() - plot.height() * std::min(cumulative, 1.0));
    if (i == 0) {
      line.moveTo(point);
    } else {
      line.lineTo(point);
    }
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(pal.color(QPalette::Text), 2));
  p.drawPath(line);

  // The clears axis: a label at about every 60 pixels.
  const int step = std::max(1, static_cast<int>(60 / std::max(slot, 1.0)));
  p.setPen(pal.color(QPalette::Text));
  for (std::size_t i = 0; i < shares_.size(); i += static_cast<std::size_t>(step)) {
    const double x = plot.left() + slot * static_cast<double>(i) + slot / 2;
    p.drawText(QRectF(x - 30, plot.bottom() + 3, 60, fm.height()), Qt::AlignHCenter,
               QString::number(i + 1));
  }
}

}  // namespace velmora::qt
