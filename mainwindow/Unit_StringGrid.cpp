#include "mainwindow/Unit_StringGrid.h"

#include "dialogs/Unit_DialogParts.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {
// Columns of long texts (routes, flags, prices, formulas) grow no wider than this, so
// that they do not push the rest out of sight; the design widths of the widest stay.
constexpr int kWidestFittedColumn = 400;
constexpr int kDefaultColumnWidth = 120;
}

QTableWidget* CreateStringGrid(QWidget* paParent, const QString& paObjectName, std::span<const int> paDesignWidths)
{
  auto* grid = new QTableWidget(1, static_cast<int>(paDesignWidths.size()), paParent);
  grid->setObjectName(paObjectName);
  grid->setFont(PixelFont(14));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setWordWrap(false);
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

void WidenColumnsToTexts(QTableWidget& paGrid)
{
  QHeaderView* header = paGrid.horizontalHeader();
  for (int column = 0; column < paGrid.columnCount(); ++column) {
    // The table's own override is protected; the view's is the same function, public.
    const int needed = std::max(static_cast<QAbstractItemView&>(paGrid).sizeHintForColumn(column),
                                header->sectionSizeHint(column));
    if (std::min(needed, kWidestFittedColumn) > paGrid.columnWidth(column))
      paGrid.setColumnWidth(column, std::min(needed, kWidestFittedColumn));
    for (int row = 0; row < paGrid.rowCount(); ++row)
      if (QTableWidgetItem* item = paGrid.item(row, column)) {
        const bool fits = paGrid.fontMetrics().horizontalAdvance(item->text()) < paGrid.columnWidth(column) - 8;
        item->setToolTip(fits ? QString() : item->text());
      }
  }
}
