// A table model that reads a string grid of the window model in place: no
// copy of the cells, so a 100000-row result costs the view nothing until it
// paints the rows in sight.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>

#include "window/Window.h"

namespace velmora::qt {

class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  GridModel(const StringGrid& grid, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The grid's own header cells: row 0 heads the columns, column 0 the rows.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The grid changed (ChangedCells, ChangedRows bits): tell the views.
  void refresh(std::uint32_t changes);

  // Cell (col, row) as the user sees it.
  QString cellText(int col, int row) const;
  static bool isFixed(const QModelIndex& index);
  // What heads a column ("Speer:") and a row ("clear 1", or "Stack:" where
  // the corner cell is empty).
  QString columnHeader(int col) const;
  QString rowHeader(int row) const;

 private:
  const StringGrid& grid_;
  int rows_;
  int cols_;
};

}  // namespace velmora::qt
