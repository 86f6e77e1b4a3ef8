#pragma once
// The print dialog. A test scripts the answer: a PDF file the printer writes instead of
// paper, or a cancel.
#include <QString>

class QPrinter;
class QWidget;

class TPrintDialog
{
public:
  // Lets the user choose the printer and its settings into paPrinter; false when the user
  // cancelled.
  static bool Ask(QWidget* paParent, QPrinter& paPrinter);

  // Test seam: while scripted, each dialog takes the next queued answer instead of showing
  // itself (an empty queue answers as a cancel) and counts itself.
  static void SetScripted(bool paIsScripted);
  static void SetNextPdfFile(const QString& paFileName);
  static void SetNextCancel();
  static int RequestCount();
  static void ClearScript();
};
