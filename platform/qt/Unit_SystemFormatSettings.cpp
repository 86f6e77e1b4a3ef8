#include "platform/qt/Unit_SystemFormatSettings.h"

#include <QLocale>

TFormatSettings ReadSystemFormatSettings()
{
  const QLocale locale = QLocale::system();
  TFormatSettings settings;
  settings.DecimalSeparator = locale.decimalPoint().toStdString();
  settings.ThousandSeparator = locale.groupSeparator().toStdString();
  return settings;
}
