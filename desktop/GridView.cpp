/*
 * Shows a string grid through four table views that share one model and one selection. The main
 * view holds the cells that scroll, while three strips laid over its blank headers show row 0,
 * column 0 and the cell where they cross. Scroll positions run from the main view to the strips,
 * and a wheel turn on a strip is sent back to the main view. A model reset leads to applyLayout,
 * which sizes and hides sections and then has the strips placed again. Copying reads the text of
 * the selection's bounding rectangle from the model.
 */
#include "desktop/GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "desktop/GridModel.h"
#include "window/StringGrid.h"

namespace velmora::qt {

namespace {

// Fixed cells look like header sections; a selected one is tinted.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (!GridModel::isFixed(index)) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionHeader header;
    // initFrom fills in the whole widget's rectangle and state, so the cell's own values must be
    // set after it.
    header.initFrom(option.widget);
    header.rect = option.rect;
    header.state = QStyle::State_Enabled | QStyle::State_Raised;
    header.text = index.data().toString();
    header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    header.position = QStyleOptionHeader::Middle;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_Header, &header, painter, option.widget);
    if (option.state & QStyle::State_Selected) {
      QColor tint = option.palette.color(QPalette::Highlight);
      // An alpha of 90 out of 255 keeps the header text, already drawn, readable under the tint.
      tint.setAlpha(90);
      painter->fillRect(option.rect, tint);
    }
  }

  // A cell too narrow for its figure (the stack left of a billion in a
  // column of 64 pixels) shows the whole figure as its tooltip. A screen
  // reader already reads a cell's whole text.
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    // The size hint is the width the full text needs: a hint of 80 in a column of 64 gives a
    // tooltip, a hint of 64 does not. Hiding the tooltip here also removes one left over from a
    // neighbouring cell.
    if (sizeHint(option, index).width() <= option.rect.width()) {
      QToolTip::hideText();
      event->ignore();
      return false;
    }
    QToolTip::showText(event->globalPos(), index.data().toString(), view->viewport(),
                       view->visualRect(index));
    return true;
  }
};

// The main view's own headers only reserve the room that the header strips
// cover: exactly one header column wide and one header row high.
class SpacerHeader : public QHeaderView {
 public:
  SpacerHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}
  void setExtent(int extent) {
    extent_ = extent;
    updateGeometry();
  }
  // One extent serves both directions, because the table view takes the height of its horizontal
  // header and the width of its vertical one.
  QSize sizeHint() const override { return {extent_, extent_}; }

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  int extent_ = 0;
};

// A header strip: scrolls only with the main view, never by itself.
class Strip : public QTableView {
 public:
  Strip(QTableView* main, bool followX, bool followY)
      : QTableView(main), main_(main), followX_(followX), followY_(followY) {}

  // An axis that the strip does not follow is held at 0, which keeps the header row or column in
  // sight.
  void follow() {
    horizontalScrollBar()->setValue(followX_ ? main_->horizontalScrollBar()->value() : 0);
    verticalScrollBar()->setValue(followY_ ? main_->verticalScrollBar()->value() : 0);
  }

 protected:
  void updateGeometries() override {
    QTableView::updateGeometries();
    // The base call recomputes the scroll bar ranges and can change their values, so the positions
    // are taken from the main view again afterwards.
    follow();
  }
  void wheelEvent(QWheelEvent* event) override {
    QApplication::sendEvent(main_->viewport(), event);
  }
  // The shared current cell would otherwise make a strip scroll on its own and lose its alignment
  // with the main view.
  void scrollTo(const QModelIndex&, ScrollHint) override {}
  // The strips share the grid's current cell but never hold the focus: the
  // grid alone tells a screen reader where the cursor went.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    // Calls the base of QTableView directly, passing over QTableView's own version, which is the
    // one that reports the focus to a screen reader.
    QAbstractItemView::currentChanged(current, previous);
  }

 private:
  QTableView* main_;
  bool followX_;
  bool followY_;
};

void setUpCommon(QTableView* view, CellDelegate* delegate) {
  view->setItemDelegate(delegate);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::ContiguousSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectItems);
  view->setTabKeyNavigation(false);
  view->setWordWrap(false);
  view->setTextElideMode(Qt::ElideNone);
  view->setShowGrid(true);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // A minimum of 0 lets narrow columns keep their exact width. Fixed sections cannot be dragged,
  // so the four views keep equal sizes.
  for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
  }
  view->horizontalHeader()->setDefaultSectionSize(StringGrid::defaultColWidth);
  view->verticalHeader()->setDefaultSectionSize(StringGrid::defaultRowHeight);
}

}  // namespace

GridView::GridView(const StringGrid& grid, QWidget* parent)
    : QTableView(parent),
      grid_(grid),
      model_(new GridModel(grid, this)),
      fixedRow_(nullptr),
      fixedColumn_(nullptr),
      corner_(nullptr) {
  auto* delegate = new CellDelegate(this);
  auto* spacerX = new SpacerHeader(Qt::Horizontal, this);
  auto* spacerY = new SpacerHeader(Qt::Vertical, this);
  // The spacer headers go in before setUpCommon, which configures whichever headers the view has
  // at that moment.
  setHorizontalHeader(spacerX);
  setVerticalHeader(spacerY);
  // Setting the model creates the selection model that makeStrip hands to the strips, so this
  // comes before them.
  setModel(model_);
  setUpCommon(this, delegate);
  setCornerButtonEnabled(false);

  fixedRow_ = makeStrip(true, false);
  fixedColumn_ = makeStrip(false, true);
  corner_ = makeStrip(false, false);
  for (QTableView* strip : {fixedRow_, fixedColumn_, corner_}) setUpCommon(strip, delegate);

  connect(horizontalScrollBar(), &QScrollBar::valueChanged, fixedRow_->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, fixedColumn_->verticalScrollBar(),
          &QScrollBar::setValue);
  // Connected after the setModel calls, so the views have handled the reset themselves before
  // sizes and hidden sections are applied.
  connect(model_, &QAbstractItemModel::modelReset, this, &GridView::applyLayout);
  applyLayout();
}

QTableView* GridView::makeStrip(bool followX, bool followY) {
  auto* strip = new Strip(this, followX, followY);
  strip->setModel(model_);
  // Must follow setModel, which gives the strip a fresh selection model of its own.
  strip->setSelectionModel(selectionModel());
  strip->setFocusPolicy(Qt::NoFocus);
  strip->setFrameShape(QFrame::NoFrame);
  strip->setAutoScroll(false);
  strip->horizontalHeader()->hide();
  strip->verticalHeader()->hide();
  strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return strip;
}

// Only rows of unusual height are resized one by one; the rest rely on the default size from
// setUpCommon. A grid of 100000 default rows therefore needs no row resize at all.
void GridView::applyLayout() {
  // Row heights that differ from the default, found once for all four views.
  std::vector<std::pair<int, int>> oddRows;
  for (int row = 0; row < grid_.rowCount(); ++row) {
    if (grid_.rowHeight(row) != StringGrid::defaultRowHeight)
      oddRows.emplace_back(row, grid_.rowHeight(row));
  }
  for (QTableView* view : {static_cast<QTableView*>(this), fixedRow_, fixedColumn_, corner_}) {
    for (int col = 0; col < grid_.colCount(); ++col) {
      view->horizontalHeader()->resizeSection(col, grid_.colWidth(col));
    }
    for (const auto& [row, height] : oddRows) view->verticalHeader()->resizeSection(row, height);
  }
  // The header cells live in the strips; the main view shows the rest.
  setRowHidden(0, true);
  // Each strip hides the same header sections as the main view along the axis it follows, so equal
  // scroll values show the same cells. The corner hides nothing and shows cell (0, 0) at position
  // 0.
  setColumnHidden(0, true);
  fixedRow_->setColumnHidden(0, true);
  fixedColumn_->setRowHidden(0, true);
  static_cast<SpacerHeader*>(horizontalHeader())->setExtent(grid_.rowHeight(0));
  static_cast<SpacerHeader*>(verticalHeader())->setExtent(grid_.colWidth(0));
  updateGeometries();
}

// Qt calls this when the layout changes, such as on a resize. The strips are placed after the base
// call because that sets the viewport's position.
void GridView::updateGeometries() {
  QTableView::updateGeometries();
  placeStrips();
}

void GridView::placeStrips() {
  // The corner is created last, so once it is set the other two strips exist as well.
  if (corner_ == nullptr) return;  // still being built
  const QRect cells = viewport()->geometry();
  const int rowHeight = grid_.rowHeight(0);
  const int colWidth = grid_.colWidth(0);
  // With the viewport at (65, 25), a row 0 of 24 pixels and a column 0 of 64, the row strip starts
  // at (65, 1), the column strip at (1, 25) and the corner at (1, 1).
  fixedRow_->setGeometry(cells.left(), cells.top() - rowHeight, cells.width(), rowHeight);
  fixedColumn_->setGeometry(cells.left() - colWidth, cells.top(), colWidth, cells.height());
  corner_->setGeometry(cells.left() - colWidth, cells.top() - rowHeight, colWidth, rowHeight);
  for (QTableView* strip : {fixedRow_, fixedColumn_, corner_}) static_cast<Strip*>(strip)->follow();
}

void GridView::refresh(std::uint32_t changes) {
  model_->refresh(changes);
}

QString GridView::selectionText() const {
  const QItemSelection selection = selectionModel()->selection();
  // Without a selection the current cell alone is copied, and without a current cell the text is
  // empty.
  if (selection.isEmpty()) {
    const QModelIndex current = currentIndex();
    return current.isValid() ? model_->cellText(current.column(), current.row()) : QString();
  }
  int top = selection.front().top(), bottom = selection.front().bottom();
  int left = selection.front().left(), right = selection.front().right();
  // Separate ranges merge into one rectangle, including unselected cells between them: row 2,
  // column 1 with row 4, column 3 gives rows 2 to 4 and columns 1 to 3, nine cells in all.
  for (const QItemSelectionRange& range : selection) {
    top = std::min(top, range.top());
    bottom = std::max(bottom, range.bottom());
    left = std::min(left, range.left());
    right = std::max(right, range.right());
  }
  QString text;
  for (int row = top; row <= bottom; ++row) {
    if (row > top) text += QLatin1Char('\n');
    for (int col = left; col <= right; ++col) {
      if (col > left) text += QLatin1Char('\t');
      text += model_->cellText(col, row);
    }
  }
  return text;
}

void GridView::copySelection() const {
  QApplication::clipboard()->setText(selectionText());
}

void GridView::keyPressEvent(QKeyEvent* event) {
  // Handled before the base class, whose own copy takes just the current cell.
  if (event->matches(QKeySequence::Copy)) {
    copySelection();
    event->accept();
    return;
  }
  // Like any string grid, the cursor starts on the first cell a player can
  // select, so Ctrl+End reaches the last row even before a cell was clicked
  // (a new run resets the model and with it the current cell).
  if (!currentIndex().isValid()) {
    const QModelIndex first = model_->index(StringGrid::fixedRows, StringGrid::fixedCols);
    // NoUpdate moves the cursor without selecting anything. The index is invalid when the grid has
    // no cells beyond the fixed ones, and then no current cell is set.
    if (first.isValid()) selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  }
  QTableView::keyPressEvent(event);
}

void GridView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  emit painted();
}

QList<QWidget*> GridView::pressSurfaces() const {
  // A scroll area receives mouse presses on its viewport, so the viewports are listed and not the
  // views.
  return {viewport(), fixedRow_->viewport(), fixedColumn_->viewport(), corner_->viewport()};
}

}  // namespace velmora::qt
