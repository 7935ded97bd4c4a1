/*
 * Presents a string grid to Qt's views as a flat table in which the header row and column are
 * ordinary cells. Cell, header and accessibility texts are all read through cellText(), straight
 * from the grid. refresh() passes the grid's changes on as Qt signals, and the cached counts
 * change only inside a reset.
 */
#include "desktop/GridModel.h"

namespace velmora::qt {

GridModel::GridModel(const StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.rowCount()), cols_(grid.colCount()) {}

int GridModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and the cells of a table have no children.
  return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QString GridModel::cellText(int col, int row) const {
  // Checked against the grid itself, not the cached counts: if the grid has shrunk before
  // refresh() ran, a view asking for an old row gets an empty text.
  if (col < 0 || row < 0 || col >= grid_.colCount() || row >= grid_.rowCount()) return {};
  const std::string_view text = grid_.cell(col, row);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return cellText(index.column(), index.row());
  // A screen reader on a cell says what heads it: "Speer:, clear 1".
  if (role == Qt::AccessibleDescriptionRole && !isFixed(index)) {
    return columnHeader(index.column()) + QStringLiteral(", ") + rowHeader(index.row());
  }
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || section < 0) return {};
  return orientation == Qt::Horizontal ? columnHeader(section) : rowHeader(section);
}

QString GridModel::columnHeader(int col) const {
  return cellText(col, 0);
}

QString GridModel::rowHeader(int row) const {
  const QString label = cellText(0, row);
  QString corner = cellText(0, 0);
  if (row == 0 || corner.isEmpty() || label.isEmpty()) return row == 0 ? corner : label;
  // Below "Clear:" the rows count clears: row 1 is "clear 1".
  while (corner.endsWith(QLatin1Char(':'))) corner.chop(1);
  // Corner "Clear:" and label "1": the colon is dropped, "C" becomes "c", and "c" + "lear" + " " +
  // "1" gives "clear 1".
  return corner.left(1).toLower() + corner.mid(1) + QLatin1Char(' ') + label;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool GridModel::isFixed(const QModelIndex& index) {
  return index.row() < StringGrid::fixedRows || index.column() < StringGrid::fixedCols;
}

void GridModel::refresh(std::uint32_t changes) {
  // The row count is cached so that the views never see a count that the
  // model has not announced.
  if ((changes & ChangedRows) != 0 || grid_.rowCount() != rows_ || grid_.colCount() != cols_) {
    beginResetModel();
    rows_ = grid_.rowCount();
    cols_ = grid_.colCount();
    endResetModel();
    return;
  }
  if ((changes & ChangedCells) != 0 && rows_ > 0 && cols_ > 0) {
    // Reports the whole table, for 5 rows and 3 columns (0, 0) to (4, 2). Without rows or columns
    // there is no valid index to report, hence the guard.
    emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
  }
}

}  // namespace velmora::qt
