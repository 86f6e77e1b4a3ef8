#pragma once
// The print dialog and the print preview before it. A test scripts the answer: a PDF file
// the printer writes instead of paper, or a cancel.
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

class TPrintDialog
{
public:
  // Lets the user choose the printer and its settings into paPrinter; false when the user
  // cancelled.
  static bool Ask(QWidget* paParent, QPrinter& paPrinter);
  // Shows the pages paPaint draws in a preview, from which the user prints them through the
  // print dialog. While scripted, the pages are drawn once for the preview, then the print
  // dialog's next answer decides.
  static void Preview(QWidget* paParent, QPrinter& paPrinter, const std::function<void(QPrinter&)>& paPaint);

  // Test seam: while scripted, each dialog takes the next queued answer instead of showing
  // itself (an empty queue answers as a cancel) and counts itself.
  static void SetScripted(bool paIsScripted);
  static void SetNextPdfFile(const QString& paFileName);
  static void SetNextCancel();
  static int RequestCount();
  static int PreviewCount();
  static void ClearScript();
};
