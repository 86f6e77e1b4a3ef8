#pragma once
// The settings every grid of the main window shares: one header row and no header
// column, cells that cannot be edited, one cell selected at a time, columns the user may
// resize, 14-pixel text, Tab that goes on to the next control.
#include <QString>

#include <span>

class QTableWidget;
class QWidget;

// A grid of paDesignWidths.size() columns of those widths, none narrower than its
// header's text in the font at hand.
QTableWidget* CreateStringGrid(QWidget* paParent, const QString& paObjectName, std::span<const int> paDesignWidths);

// Widens every column whose texts do not fit, up to a limit, so that a font wider than
// the one the widths were chosen for cuts no short text off; a long text that still does
// not fit shows in full as its tool tip.
void WidenColumnsToTexts(QTableWidget& paGrid);
// The same, but the columns of long texts in paSharing are set to their texts' width only
// as far as they share the room that the other columns leave in the view, a short text
// leaving the rest of its share to the longer ones (and none narrower than its header),
// so that the other columns stay in view.
void FitColumnsToTexts(QTableWidget& paGrid, std::span<const int> paSharing);

// Keeps the first column of a grid made by CreateStringGrid in view while the grid
// scrolls sideways: a view of the same cells, of that column only, lies over the grid's
// left edge and follows its rows.
void FreezeFirstColumn(QTableWidget& paGrid);
