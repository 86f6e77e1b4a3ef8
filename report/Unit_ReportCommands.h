#pragma once
// "Tisk..." and "Export do PDF..." of the charge report of one train, and the report of
// all trains of a list in a PDF file, for the trains tabs and the route tab.
#include "workset/Unit_WorkingState.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

class QWidget;

class TReportCommands
{
  Q_DECLARE_TR_FUNCTIONS(TReportCommands)

public:
  // The train's report in a print preview, and from it on the printer the user chooses.
  static void PrintTrain(QWidget* paParent, const TWorkingState& paState, TTrain& paTrain);
  // A file name, then the train's report in it.
  static void ExportTrainToPdf(QWidget* paParent, const TWorkingState& paState, TTrain& paTrain);
  // A file name, then the summary of the trains and each train's report, showing the
  // progress of a long one; nothing for an empty list.
  static void ExportTrainsToPdf(QWidget* paParent, const TWorkingState& paState,
                                const std::vector<std::unique_ptr<TTrain>>& paTrains);
};
