#include "mainwindow/Unit_StringGrid.h"

#include "dialogs/Unit_DialogParts.h"

#include <QFontMetrics>
#include <QHeaderView>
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

void WidenColumnsToTexts(QTableWidget& paGrid)
{
  const QFontMetrics metrics = paGrid.fontMetrics();
  QHeaderView* header = paGrid.horizontalHeader();
  for (int column = 0; column < paGrid.columnCount(); ++column) {
    std::vector<std::pair<QTableWidgetItem*, int>> widths;  // of the texts, measured once
    int needed = header->sectionSizeHint(column);
    for (int row = 0; row < paGrid.rowCount(); ++row)
      if (QTableWidgetItem* item = paGrid.item(row, column)) {
        widths.emplace_back(item, metrics.horizontalAdvance(item->text()) + kCellPadding);
        needed = std::max(needed, widths.back().second);
      }
    if (std::min(needed, kWidestFittedColumn) > paGrid.columnWidth(column))
      paGrid.setColumnWidth(column, std::min(needed, kWidestFittedColumn));
    for (const auto& [item, width] : widths)
      item->setToolTip(width <= paGrid.columnWidth(column) ? QString() : item->text());
  }
}
