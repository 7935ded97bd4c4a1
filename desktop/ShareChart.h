// A small bar chart of the share of runs per number of clears, with the
// cumulative share as a line over it; both on one axis of 0 to 100 %. The
// clears axis starts at the first number of clears that occurred, so a
// stack that takes thirty clears does not push its bars into a corner.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace velmora::qt {

class ShareChart : public QWidget {
  Q_OBJECT

 public:
  explicit ShareChart(QWidget* parent = nullptr);

  // shares[i]: the share (0 to 1) of the runs that ended after first + i
  // clears; no run ended after fewer than `first`.
  void setShares(std::vector<double> shares, int first = 1);
  void clear() { setShares({}); }
  // A muted chart is drawn in the colours of a disabled widget: what it shows
  // no longer matches the window.
  void setMuted(bool muted);
  bool muted() const { return muted_; }

  // The caption under the clears axis.
  QString axisTitle() const;

  QSize sizeHint() const override { return {520, 220}; }
  QSize minimumSizeHint() const override { return {240, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<double> shares_;
  int first_ = 1;
  bool muted_ = false;
};

}  // namespace velmora::qt
