#pragma once
// A fresh main window with Czech number settings, and small helpers on its grids.
#include "charging/Unit_TConfig.h"
#include "mainwindow/Unit_FormMain.h"
#include "mainwindow/Unit_TabSheetTrains.h"
#include "tests/GuiTestSupport.h"
#include "trains/Unit_TRoute.h"
#include "trains/Unit_TTrain.h"

#include <QTableWidget>
#include <QTest>

#include <memory>

inline std::unique_ptr<TFormMain> NewFormMain()
{
  auto form = std::make_unique<TFormMain>(CzechFormatSettings());
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get()))
    throw std::runtime_error("the main window did not show");
  return form;
}

inline QTableWidget* Grid(const TFormMain& paForm, const char* paName) { return Find<QTableWidget>(&paForm, paName); }

// The text of a cell in the grid's own rows: 0 is the header.
inline QString CellText(const QTableWidget& paGrid, int paColumn, int paRow)
{
  const QTableWidgetItem* item = paRow == 0 ? paGrid.horizontalHeaderItem(paColumn) : paGrid.item(paRow - 1, paColumn);
  return item ? item->text() : QString();
}

// Makes a cell current as a click of the user's would.
inline void ClickCell(QTableWidget& paGrid, int paColumn, int paRow)
{
  const QRect cell = paGrid.visualRect(paGrid.model()->index(paRow - 1, paColumn));
  QTest::mouseClick(paGrid.viewport(), Qt::LeftButton, {}, cell.center());
}

inline std::unique_ptr<TTrain> Passenger(const std::string& paName, std::int32_t paWeight, double paLEE)
{
  return std::make_unique<TPassengerTrain>(paWeight, TTrainFlags{}, paName,
                                           std::make_unique<TRouteWithoutNet>(paLEE, 0, 0, 0, 0, 0));
}

// A formula that gives the same charge to every train.
inline void SetFixedCharge(TConfig& paConfig, const std::string& paCharge)
{
  paConfig.SetExpression(std::make_unique<TExpressionTree>(paCharge, UserFormulaSeparators(CzechFormatSettings())));
}
