// The two string grids: fixed header cells that stay in sight, the model's
// sizes, selection without editing, and copying for a spreadsheet.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTest>

#include "desktop/GridModel.h"
#include "desktop/GridView.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

class Grids : public FormFixture {
 protected:
  // Fills StringGrid1 with "col,row" texts straight in the model.
  GridView* filledGrid(int rows) {
    // Changes the number of rows but keeps the columns the form gave the grid.
    StringGrid& grid = *model().control("StringGrid1").grid();
    grid.setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < grid.colCount(); ++col) {
        grid.setCell(col, row, std::to_string(col) + "," + std::to_string(row));
      }
    }
    // The cells were written past the view, so it has to be told to pick them up.
    view_->redraw();
    settle();
    return view_->grid("StringGrid1");
  }

  // Two pixels in from the corner lies within the first visible cell. The point is in viewport
  // coordinates, and the index is invalid when no cell lies there.
  static QModelIndex topLeftShown(QTableView* view) { return view->indexAt(QPoint(2, 2)); }
};

TEST_F(Grids, SizesComeFromTheModel) {
  for (const char* name : {"StringGrid1", "StringGrid2"}) {
    SCOPED_TRACE(name);
    const StringGrid& grid = *model().control(name).grid();
    GridView* view = view_->grid(name);
    // Column 0 and row 0 are drawn by the strips, the rest by the view.
    EXPECT_EQ(view->cornerView()->columnWidth(0), grid.colWidth(0));
    EXPECT_EQ(view->cornerView()->rowHeight(0), grid.rowHeight(0));
    for (int col = 1; col < grid.colCount(); ++col) {
      EXPECT_EQ(view->fixedRowView()->columnWidth(col), grid.colWidth(col)) << col;
      EXPECT_EQ(view->columnWidth(col), grid.colWidth(col)) << col;
    }
    for (int row = 1; row < grid.rowCount(); ++row) {
      EXPECT_EQ(view->fixedColumnView()->rowHeight(row), grid.rowHeight(row)) << row;
      EXPECT_EQ(view->rowHeight(row), grid.rowHeight(row)) << row;
    }
    EXPECT_TRUE(view->showGrid());
  }
  // Fixed numbers next to the comparison above: a wrong size in the model would be copied
  // faithfully and pass there.
  EXPECT_EQ(view_->grid("StringGrid1")->columnWidth(16), 92);
  EXPECT_EQ(view_->grid("StringGrid2")->rowHeight(1), 23);
}

TEST_F(Grids, HeaderCellsStayInSightWhileScrolling) {
  GridView* grid = filledGrid(3000);
  grid->resize(400, grid->height());  // narrow enough to scroll sideways too
  settle();
  grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
  settle();

  const QModelIndex cells = topLeftShown(grid);
  // Lower bounds only, since the first visible row depends on the window's height. They prove that
  // both directions scrolled, without which the strip checks below would say little.
  ASSERT_GT(cells.row(), 2000);
  ASSERT_GT(cells.column(), 1);
  const QModelIndex inRow = topLeftShown(grid->fixedRowView());
  EXPECT_EQ(inRow.row(), 0);
  EXPECT_EQ(inRow.column(), cells.column());
  const QModelIndex inColumn = topLeftShown(grid->fixedColumnView());
  EXPECT_EQ(inColumn.column(), 0);
  EXPECT_EQ(inColumn.row(), cells.row());
  EXPECT_EQ(topLeftShown(grid->cornerView()), grid->model()->index(0, 0));
  // The strips sit on the edges of the cells, not over them.
  EXPECT_EQ(grid->fixedRowView()->geometry().bottom() + 1, grid->viewport()->geometry().top());
  EXPECT_EQ(grid->fixedColumnView()->geometry().right() + 1, grid->viewport()->geometry().left());
}

TEST_F(Grids, TheLastOfOneHundredThousandRowsCanBeScrolledTo) {
  // Row 0 is the header, so 100001 rows leave 100000 below it and the last index is 100000.
  GridView* grid = filledGrid(100001);
  EXPECT_EQ(grid->gridModel()->rowCount(), 100001);
  grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
  settle();
  // Three pixels above the viewport's height is still inside its last visible row.
  const QPoint bottom(2, grid->viewport()->height() - 3);
  EXPECT_EQ(grid->indexAt(bottom).row(), 100000);
  // The column comes first here, as in the "col,row" texts of filledGrid().
  EXPECT_EQ(grid->gridModel()->cellText(3, 100000), QStringLiteral("3,100000"));
}

TEST_F(Grids, CtrlEndAndCtrlHomeWorkAfterANewRunResetTheGrid) {
  GridView* grid = filledGrid(10);
  grid->setFocus();
  grid = filledGrid(1000);  // a new run resets the grid under the focus
  // The reset drops the current cell, so Ctrl+End has to work with none to start from.
  ASSERT_FALSE(grid->currentIndex().isValid());
  QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid->currentIndex().row(), 999);
  QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
  // Home stops at row 1, as row 0 is the header and belongs to the strip.
  EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_F(Grids, CellsAreSelectableButNotEditable) {
  GridView* grid = filledGrid(5);
  // index() takes the row first: row 2, column 3, the cell that holds "3,2".
  const QModelIndex cell = grid->model()->index(2, 3);
  EXPECT_TRUE(grid->model()->flags(cell) & Qt::ItemIsSelectable);
  EXPECT_FALSE(grid->model()->flags(cell) & Qt::ItemIsEditable);
  const QPoint centre = grid->visualRect(cell).center();
  // A double click and F2 are the usual ways to open an editor in a Qt view, so both are tried.
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
  QTest::keyClick(grid, Qt::Key_F2);
  settle();
  // No cell editor opened.
  EXPECT_TRUE(grid->viewport()->findChildren<QWidget*>().isEmpty());
  EXPECT_EQ(qtFocus(), QStringLiteral("StringGrid1"));
  EXPECT_TRUE(grid->selectionModel()->isSelected(cell));
  EXPECT_EQ(model().control("StringGrid1").grid()->cell(3, 2), "3,2");
}

TEST_F(Grids, HeaderCellsCanBeSelectedInTheirStrips) {
  GridView* grid = filledGrid(5);
  QTableView* row = grid->fixedRowView();
  const QModelIndex header = grid->model()->index(0, 4);
  QTest::mouseClick(row->viewport(), Qt::LeftButton, {}, row->visualRect(header).center());
  settle();
  // The click landed in the strip but is looked up in the main grid's selection, so the two must
  // agree on what is selected.
  EXPECT_TRUE(grid->selectionModel()->isSelected(header));
  EXPECT_EQ(modelFocus(), "StringGrid1");
}

TEST_F(Grids, CopyTakesTheBoundingRectangleOfTheSelection) {
  GridView* grid = filledGrid(6);
  QAbstractItemModel* cells = grid->model();
  QItemSelection selection;
  selection.select(cells->index(0, 0), cells->index(1, 1));  // header cells included
  selection.select(cells->index(3, 2), cells->index(3, 2));
  grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // Gives the grid the focus, so that Ctrl+C reaches it. The click also makes a selection of its
  // own, which is why the wanted one is set again afterwards.
  click("StringGrid1");
  grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);

  key(Qt::Key_C, Qt::ControlModifier);

  // The selected parts span rows 0 to 3 and columns 0 to 2, so twelve cells are copied. Unselected
  // ones inside, such as "2,0", come along to keep the columns aligned. Tabs part the columns and
  // newlines the rows, with none at the end.
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("0,0\t1,0\t2,0\n0,1\t1,1\t2,1\n0,2\t1,2\t2,2\n0,3\t1,3\t2,3"));
}

TEST_F(Grids, PressOnAGridMovesTheFocusThereAndTabLeaves) {
  GridView* grid = filledGrid(5);
  // The strip is a widget of its own, yet the press must put both focuses on the grid it belongs
  // to.
  QTest::mouseClick(grid->fixedColumnView()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  settle();
  EXPECT_EQ(modelFocus(), "StringGrid1");
  EXPECT_EQ(qtFocus(), QStringLiteral("StringGrid1"));
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(modelFocus(), "CheckBox7");
}

}  // namespace
}  // namespace velmora::qt::testing
