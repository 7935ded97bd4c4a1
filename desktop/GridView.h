// A string grid of the window: a table view over the model's grid storage.
// Row 0 and column 0 are the fixed header cells. They are drawn by three
// small views laid over the (empty) header areas of the main view, sharing
// its model and selection, so they stay in sight while the cells scroll and
// can still be selected and copied like any cell.
#pragma once

#include <QTableView>
#include <cstdint>

#include "window/Window.h"

namespace velmora::qt {

class GridModel;

class GridView : public QTableView {
  Q_OBJECT

 public:
  GridView(const StringGrid& grid, QWidget* parent);

  GridModel* gridModel() const { return model_; }
  // The window reported ChangedCells or ChangedRows for this grid.
  void refresh(std::uint32_t changes);

  // The bounding rectangle of the selection, rows joined by newlines and
  // cells by TABs, as players paste it into a spreadsheet.
  QString selectionText() const;
  void copySelection() const;

  QTableView* fixedRowView() const { return fixedRow_; }
  QTableView* fixedColumnView() const { return fixedColumn_; }
  QTableView* cornerView() const { return corner_; }
  // Every surface a mouse press on the grid lands on.
  QList<QWidget*> pressSurfaces() const;

 signals:
  void painted();  // the cells in sight have been drawn

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;

 private:
  QTableView* makeStrip(bool followX, bool followY);
  void applyLayout();
  void placeStrips();

  const StringGrid& grid_;
  GridModel* model_;
  QTableView* fixedRow_;
  QTableView* fixedColumn_;
  QTableView* corner_;
};

}  // namespace velmora::qt
