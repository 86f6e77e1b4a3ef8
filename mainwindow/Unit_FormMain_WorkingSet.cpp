// The working-set file of the main window: new, open, save, the window title and the
// question about unsaved changes.
#include "mainwindow/Unit_FormMain.h"
#include "mainwindow/Unit_LoadNetCommand.h"
#include "mainwindow/Unit_RecentFiles.h"
#include "mainwindow/Unit_TabSheetConfigs.h"
#include "mainwindow/Unit_TabSheetMap.h"
#include "mainwindow/Unit_TabSheetRoute.h"
#include "mainwindow/Unit_TabSheetTrains.h"
#include "mainwindow/Unit_WindowSettings.h"
#include "workset/Unit_WorkingSetState.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace {
const char* const kWorkingSetFilter = QT_TRANSLATE_NOOP("TFormMain", "Pracovní sada ROVEK (*.rovek)");
const QString kWorkingSetSuffix = "rovek";
const QString kCaption = "ROVEK v2.0";
const char* const kSaveChanges = QT_TRANSLATE_NOOP("TFormMain", "Uložit změny?");
const char* const kWorkingSetSaveFailed =
    QT_TRANSLATE_NOOP("TFormMain", "Pracovní sadu se nepodařilo uložit; soubor zůstal, jak byl.\n%1");
const char* const kNotAllRestored = QT_TRANSLATE_NOOP("TFormMain", "Pracovní sadu nelze obnovit celou:\n%1");

// The name to save under without asking: none for a working set never saved.
std::optional<QString> OwnFileName(const QString& paFileName)
{
  return paFileName.isEmpty() ? std::nullopt : std::optional(paFileName);
}
}

TWorkingSetFile TFormMain::CurrentWorkingSet() { return StoreWorkingState(aState, TabSheetTrainsOnNet().IsWithTax()); }

bool TFormMain::IsWorkingSetModified() const { return !aUndoHistory.Stack().isClean(); }

void TFormMain::MarkWorkingSetSaved()
{
  aUndoHistory.Stack().setClean();
  UpdateWorkingSetModified();
}

void TFormMain::UpdateWorkingSetModified()
{
  const bool isModified = IsWorkingSetModified();
  // A new working set keeps the program's own caption until it changes.
  if (!aWorkingSetFileName.isEmpty())
    setWindowTitle(QFileInfo(aWorkingSetFileName).fileName() + "[*] – " + kCaption);
  else
    setWindowTitle(isModified ? kCaption + "[*]" : kCaption);
  setWindowModified(isModified);
}

bool TFormMain::AskToSaveChanges()
{
  if (!IsWorkingSetModified())
    return true;
  switch (AskSaveChanges(tr(kSaveChanges))) {
    case TSaveChangesAnswer::Save: return SaveWorkingSetAs(OwnFileName(aWorkingSetFileName));
    case TSaveChangesAnswer::Discard: return true;
    case TSaveChangesAnswer::Cancel: break;
  }
  return false;
}

bool TFormMain::SaveWorkingSetAs(const std::optional<QString>& paFileName)
{
  const std::optional<QString> fileName =
      paFileName ? paFileName : TFileDialog::GetSaveFileName(this, tr(kWorkingSetFilter), kWorkingSetSuffix);
  if (!fileName)
    return false;
  try {
    WriteWorkingSetFile(fileName->toStdString(), CurrentWorkingSet());
  } catch (const std::exception& error) {
    TMessageBox::ShowError(tr(kWorkingSetSaveFailed).arg(QString::fromUtf8(error.what())));
    return false;
  }
  aWorkingSetFileName = *fileName;
  TRecentFiles(aUserSettings).Add(*fileName);
  MarkWorkingSetSaved();
  return true;
}

void TFormMain::Action_NewClick()
{
  if (!AskToSaveChanges())
    return;
  ClearWorkingState(aState);
  aWorkingSetFileName.clear();
  ShowNewWorkingSet(false);
}

void TFormMain::Action_OpenClick()
{
  if (!AskToSaveChanges())
    return;
  if (const std::optional<QString> fileName =
          TFileDialog::GetOpenFileName(this, tr(kWorkingSetFilter), kWorkingSetSuffix))
    OpenWorkingSet(*fileName);
}

void TFormMain::Action_SaveClick() { SaveWorkingSetAs(OwnFileName(aWorkingSetFileName)); }

void TFormMain::Action_SaveAsClick() { SaveWorkingSetAs(std::nullopt); }

void TFormMain::OpenWorkingSet(const QString& paFileName)
{
  std::vector<std::string> problems;
  TWorkingSetFile file;
  std::unique_ptr<TTrafficNet> net;
  // Cancelled, it leaves the work as it was.
  if (!RunAsideCancellable(
          this, {"ProgressDialog_OpenWorkingSet", tr("Otevřít pracovní sadu"), tr("Otevírá se pracovní sada...")},
          [&](std::stop_token paStop) {
            file = ReadWorkingSetFile(paFileName.toStdString(), problems);
            net = LoadWorkingSetNetwork(file, aState.Settings, problems, paStop);
          }))
    return;
  RestoreWorkingSet(aState, file, std::move(net), problems);
  ShowNetworkOfWorkingSet();
  aWorkingSetFileName = paFileName;
  TRecentFiles(aUserSettings).Add(paFileName);
  ShowNewWorkingSet(file.ShowTax);
  if (!problems.empty()) {
    QStringList lines;
    for (const std::string& problem : problems)
      lines.append(QString::fromStdString(problem));
    TMessageBox::ShowWarning(tr(kNotAllRestored).arg(lines.join("\n")));
  }
}

void TFormMain::ShowNetworkOfWorkingSet()
{
  TabSheetMap().NetworkReplaced();
  if (!aState.TrafficNet) {
    Label_Warning->show();
    TabSheetRoute().FillDataPointListBoxes();
  }
}

void TFormMain::ShowNewWorkingSet(bool paShowTax)
{
  // Both tax views follow the file's one setting; the file keeps that of "Vlaky na síti".
  TabSheetTrainsOnNet().SetWithTax(paShowTax);
  TabSheetTrainsWithoutNet().SetWithTax(paShowTax);
  ShowWorkingState();
  aUndoHistory.Clear();
  MarkWorkingSetSaved();
}

void TFormMain::ShowWorkingState()
{
  TabSheetTrainsWithoutNet().FillStringGrid();
  PageControl_MainChange(PageControl_Main->currentIndex());
  if (auto* configs = dynamic_cast<TTabSheetConfigs*>(PageControl_Main->currentWidget()))
    configs->TabSheet_ConfigsShow();
}

void TFormMain::closeEvent(QCloseEvent* paEvent)
{
  bool isClosing = false;
  RunGuarded([&] { isClosing = AskToSaveChanges(); });
  if (isClosing) {
    TWindowSettings(aUserSettings).Store(*this);
    paEvent->accept();
  } else {
    paEvent->ignore();
  }
}
