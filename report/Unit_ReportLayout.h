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
  // Paints the report from the device's first page. paProgress, if given, is told after
  // each train how many are painted. Throws EInOutError when the device cannot be painted on.
  static void Paint(const TChargeReport& paReport, QPagedPaintDevice& paDevice,
                    const std::function<void(int paPainted)>& paProgress = {});
};

// Writes the report as a PDF file: A4, the fonts embedded. A temporary file beside the
// target takes its place only when complete. Throws EInOutError on failure.
void SaveChargeReportAsPdf(const TChargeReport& paReport, const std::string& paFileName,
                           const std::function<void(int paPainted)>& paProgress = {});
