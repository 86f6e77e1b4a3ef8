#include "app/Unit_Startup.h"

#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_Translation.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>

void NameApplication()
{
  QApplication::setApplicationName("ROVEK v2.0");  // also the title of every message box
  QApplication::setOrganizationName("ROVEK");
  QApplication::setApplicationVersion(ROVEK_VERSION);
  QApplication::setDesktopFileName("cz.rovek.Rovek2");
}

void UseProgramIcon()
{
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/icons/cz.rovek.Rovek2-%1.png").arg(size));
  QApplication::setWindowIcon(icon);
}

void LoadTranslations(QApplication& paApplication)
{
  // Installed first, so asked last: it only fills what Qt's catalogue lacks.
  if (ChosenUiLanguage() == "cs")
    QApplication::installTranslator(new TFileDialogTranslator(&paApplication));
  InstallTranslations(paApplication);
}

void UseProgramFont()
{
  QFont font = QFontDatabase::families().contains("Tahoma") ? QFont("Tahoma")
                                                            : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(12);
  QApplication::setFont(font);
}
