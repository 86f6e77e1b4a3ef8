#include "platform/qt/Unit_Application.h"

#include "platform/qt/Unit_MessageBox.h"

#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* paReceiver, QEvent* paEvent)
{
  try {
    return QApplication::notify(paReceiver, paEvent);
  } catch (const std::exception& error) {
    TMessageBox::ShowError(QString::fromUtf8(error.what()));
  } catch (...) {
    TMessageBox::ShowError(QStringLiteral("Neznámá chyba."));
  }
  return false;
}
