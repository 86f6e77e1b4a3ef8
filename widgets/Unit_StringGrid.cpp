#include "widgets/Unit_StringGrid.h"

#include "dialogs/Unit_DialogParts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Columns of long texts (routes, flags, prices, formulas) grow no wider than this, so
// that they do not push the rest out of sight; the design widths of the widest stay.
constexpr int kWidestFittedColumn = 400;
constexpr int kDefaultColumnWidth = 120;
// The room a cell leaves around its text (the style's margins and the grid line).
constexpr int kCellPadding = 12;

// The first column of a grid, shown over the grid's left edge (see FreezeFirstColumn).
class TFrozenColumn : public QTableView
{
public:
  explicit TFrozenColumn(QTableWidget& paGrid) : QTableView(&paGrid), aGrid(paGrid)
  {
    setObjectName(paGrid.objectName() + "_FrozenColumn");
    // The grid keeps the focus and the keyboard; this view only shows and takes clicks.
    setFocusPolicy(Qt::NoFocus);
    setModel(paGrid.model());
    setSelectionModel(paGrid.selectionModel());
    setSelectionMode(paGrid.selectionMode());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(paGrid.showGrid());
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(paGrid.verticalHeader()->defaultSectionSize());
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(paGrid.horizontalHeader()->defaultAlignment());
    horizontalHeader()->setFixedHeight(paGrid.horizontalHeader()->height());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(paGrid.verticalScrollMode());

    connect(paGrid.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int paColumn) {
      if (paColumn == 0)
        FollowGrid();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int paColumn, int, int paWidth) {
      if (paColumn == 0)
        aGrid.setColumnWidth(0, paWidth);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, paGrid.verticalScrollBar(), &QScrollBar::setValue);
    connect(paGrid.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    for (auto signal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
      connect(paGrid.model(), signal, this, [this] { FollowGrid(); });
    // The commands of a double click act on the current cell, which the click has set.
    connect(this, &QAbstractItemView::doubleClicked, &paGrid, [grid = &paGrid](const QModelIndex& paIndex) {
      emit grid->cellDoubleClicked(paIndex.row(), paIndex.column());
    });
    FollowGrid();
    show();
  }

  // Lies over the grid's first column with the grid's header and rows.
  void FollowGrid()
  {
    for (int column = 1; column < model()->columnCount(); ++column)
      setColumnHidden(column, true);
    setColumnWidth(0, aGrid.columnWidth(0));
    // All of the font, also what the grid's header did not set itself but took from its kind.
    QFont headerFont = aGrid.horizontalHeader()->font();
    headerFont.setResolveMask(QFont::AllPropertiesResolved);
    horizontalHeader()->setFont(headerFont);
    horizontalHeader()->setFixedHeight(aGrid.horizontalHeader()->height());
    setGeometry(aGrid.frameWidth(), aGrid.frameWidth(), aGrid.columnWidth(0),
                aGrid.viewport()->height() + aGrid.horizontalHeader()->height());
    verticalScrollBar()->setValue(aGrid.verticalScrollBar()->value());
  }

protected:
  void mousePressEvent(QMouseEvent* paEvent) override
  {
    aGrid.setFocus(Qt::MouseFocusReason);
    QTableView::mousePressEvent(paEvent);
  }

private:
  QTableWidget& aGrid;
};

// A grid whose first column may be frozen.
class TStringGrid : public QTableWidget
{
public:
  using QTableWidget::QTableWidget;

  void FreezeFirstColumn()
  {
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    aFrozenColumn = new TFrozenColumn(*this);
  }

  void scrollTo(const QModelIndex& paIndex, ScrollHint paHint) override
  {
    QTableWidget::scrollTo(paIndex, paHint);
    // A cell scrolled into view must not lie under the frozen column.
    if (aFrozenColumn && paIndex.column() > 0)
      if (const int hidden = aFrozenColumn->width() - visualRect(paIndex).left(); hidden > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
  }

protected:
  void resizeEvent(QResizeEvent* paEvent) override
  {
    QTableWidget::resizeEvent(paEvent);
    if (aFrozenColumn)
      aFrozenColumn->FollowGrid();
  }

private:
  TFrozenColumn* aFrozenColumn = nullptr;
};

}  // namespace

QTableWidget* CreateStringGrid(QWidget* paParent, const QString& paObjectName, std::span<const int> paDesignWidths)
{
  auto* grid = new TStringGrid(1, static_cast<int>(paDesignWidths.size()), paParent);
  grid->setObjectName(paObjectName);
  grid->setFont(PixelFont(14));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setWordWrap(false);
  // Tab leaves the grid for the next control, as in the rest of the window; the arrow
  // keys move within it.
  grid->setTabKeyNavigation(false);
  grid->verticalHeader()->hide();
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setDefaultSectionSize(kDefaultColumnWidth);  // for columns beyond the design ones
  for (int column = 0; column < static_cast<int>(paDesignWidths.size()); ++column)
    grid->setColumnWidth(column, paDesignWidths[column]);
  return grid;
}

void WidenColumnsToTexts(QTableWidget& paGrid) { FitColumnsToTexts(paGrid, {}); }

void FitColumnsToTexts(QTableWidget& paGrid, std::span<const int> paSharing)
{
  const QFontMetrics metrics = paGrid.fontMetrics();
  QHeaderView* header = paGrid.horizontalHeader();
  const auto isSharing = [&](int paColumn) { return std::ranges::find(paSharing, paColumn) != paSharing.end(); };
  std::vector<std::vector<std::pair<QTableWidgetItem*, int>>> widths(paGrid.columnCount());  // measured once
  std::vector<int> needed(paGrid.columnCount());
  int room = paGrid.viewport()->width();
  for (int column = 0; column < paGrid.columnCount(); ++column) {
    needed[column] = header->sectionSizeHint(column);
    for (int row = 0; row < paGrid.rowCount(); ++row)
      if (QTableWidgetItem* item = paGrid.item(row, column)) {
        widths[column].emplace_back(item, metrics.horizontalAdvance(item->text()) + kCellPadding);
        needed[column] = std::max(needed[column], widths[column].back().second);
      }
    if (isSharing(column))
      continue;
    if (std::min(needed[column], kWidestFittedColumn) > paGrid.columnWidth(column))
      paGrid.setColumnWidth(column, std::min(needed[column], kWidestFittedColumn));
    room -= paGrid.columnWidth(column);
  }
  // The narrowest first: what a short text leaves of its share goes to the longer ones.
  std::vector<int> sharing(paSharing.begin(), paSharing.end());
  std::ranges::sort(sharing, {}, [&](int paColumn) { return needed[paColumn]; });
  for (std::size_t i = 0; i < sharing.size(); ++i) {
    const int column = sharing[i];
    const int share = std::min(room / static_cast<int>(sharing.size() - i), kWidestFittedColumn);
    paGrid.setColumnWidth(column, std::max(std::min(needed[column], share), header->sectionSizeHint(column)));
    room -= paGrid.columnWidth(column);
  }
  for (int column = 0; column < paGrid.columnCount(); ++column)
    for (const auto& [item, width] : widths[column])
      item->setToolTip(width <= paGrid.columnWidth(column) ? QString() : item->text());
}

void FreezeFirstColumn(QTableWidget& paGrid) { static_cast<TStringGrid&>(paGrid).FreezeFirstColumn(); }
