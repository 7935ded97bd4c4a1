// A small bar chart of the share of runs per number of clears, with the
// cumulative share as a line over it; both on one axis of 0 to 100 %.
#pragma once

#include <QWidget>
#include <vector>

namespace velmora::qt {

class ShareChart : public QWidget {
  Q_OBJECT

 public:
  explicit ShareChart(QWidget* parent = nullptr);

  // shares[k - 1]: the share (0 to 1) of the runs that ended after k clears.
  void setShares(std::vector<double> shares);
  void clear() { setShares({}); }

  QSize sizeHint() const override { return {520, 220}; }
  QSize minimumSizeHint() const override { return {240, 140}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<double> shares_;
};

}  // namespace velmora::qt
