// ROVEK 2: the styled build (ROVEK_STYLED_BUILD) and the plain build come from this file.
#include "app/Unit_Startup.h"
#include "mainwindow/Unit_FormMain.h"
#include "platform/Unit_ProgramArguments.h"
#include "platform/qt/Unit_Application.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "platform/qt/Unit_SystemFormatSettings.h"
#include "platform/qt/Unit_Translation.h"

#ifdef ROVEK_STYLED_BUILD
#include "app/Unit_WindowStyle.h"
#endif

#include <QCommandLineParser>

#include <exception>

int main(int argc, char** argv)
{
  ReportFailedWritesAsErrors();  // a save beyond the file-size limit is a failed save, told
  NameApplication();
  QCommandLineParser arguments;
  {
    // --help and --version answer here and end the program, before a display is needed.
    QCoreApplication reading(argc, argv);
    InstallTranslations(reading);
    arguments.setApplicationDescription(
        QCoreApplication::translate("main", "ROVEK: výpočet poplatků za použití železniční dopravní cesty"));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument("FILE.rovek",
                                    QCoreApplication::translate("main", "pracovní sada, která se otevře při spuštění"));
    arguments.process(reading);
  }
  TApplication application(argc, argv);
  try {
    UseProgramIcon();
    LoadTranslations(application);
    UseProgramFont();
#ifdef ROVEK_STYLED_BUILD
    ApplyWindowStyle();
#endif
    RouteNoticesToMessageBox();
    TFormMain formMain(ReadSystemFormatSettings());
    formMain.show();
    if (!arguments.positionalArguments().isEmpty())
      RunGuarded([&] { formMain.OpenWorkingSet(arguments.positionalArguments().first()); });
    return QApplication::exec();
  } catch (const std::exception& error) {
    TMessageBox::ShowError(
        QCoreApplication::translate("main", "Došlo k chybě: %1").arg(QString::fromUtf8(error.what())));
    return 1;
  }
}
