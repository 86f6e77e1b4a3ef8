#include "platform/qt/Unit_GuardedHandler.h"

#include "platform/qt/Unit_MessageBox.h"

#include <QCoreApplication>

#include <exception>

void ShowCurrentError()
{
  try {
    throw;
  } catch (const std::exception& error) {
    TMessageBox::ShowError(QString::fromUtf8(error.what()));
  } catch (...) {
    TMessageBox::ShowError(QCoreApplication::translate("GuardedHandler", "Neznámá chyba."));
  }
}
