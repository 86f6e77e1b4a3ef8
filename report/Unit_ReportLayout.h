#pragma once
// The charge report laid out on A4 pages of any paged device: a PDF file or a printer. Text
// stays text; every page names its train (or the summary) at the top and its number at
// the foot.
#include "report/Unit_ChargeReport.h"

#include <QCoreApplication>

#include <functional>
#include <string>

class QPagedPaintDevice;

class TReportLayout
{
  Q_DECLARE_TR_FUNCTIONS(TReportLayout)

public:
  // Paints the report from the device's first page: its summary and year, the trains of
  // paReport.Trains, then each train paNextTrain gives, painted as it comes and let go.
  // paProgress, if given, is told after each train how many are painted; false from it
  // stops the painting. Returns whether every train was painted. Throws EInOutError when
  // the device cannot be painted on.
  static bool Paint(const TChargeReport& paReport, QPagedPaintDevice& paDevice,
                    const TNextTrainReport& paNextTrain = {},
                    const std::function<bool(int paPainted)>& paProgress = {});
};

// Writes the report as Paint paints it, as a PDF file: A4, the fonts embedded, written
// page by page. A temporary file beside the target takes its place only when complete;
// when paProgress stops the painting the target is left as it was and false returned.
// Throws EInOutError on failure.
bool SaveChargeReportAsPdf(const TChargeReport& paReport, const std::string& paFileName,
                           const TNextTrainReport& paNextTrain = {},
                           const std::function<bool(int paPainted)>& paProgress = {});
