#include "platform/qt/Unit_FileDialog.h"

#include "platform/qt/Unit_MessageBox.h"
#include "platform/qt/Unit_ScreenRoom.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QList>
#include <QSplitter>
#include <QTreeView>

#include <cstring>

namespace {
// Room for the list's four columns, the names wide, within the screen.
constexpr QSize kDialogSize(900, 560);
constexpr int kPlacesWidth = 160;  // the places beside the list: "Počítač", the home folder

struct TMissingText
{
  const char* Context;
  const char* Source;
  const char* Czech;
};
const TMissingText kMissingTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "Složka"},  {"QAbstractFileIconProvider", "File Folder", "Složka"},
    {"QAbstractFileIconProvider", "Drive", "Jednotka"}, {"QAbstractFileIconProvider", "Shortcut", "Zástupce"},
    {"QAbstractFileIconProvider", "File", "Soubor"},
};

// Sized for its content: the list in detail, the name taking what the others leave. (A
// native dialog of the desktop sizes itself.)
void SizeForContent(QFileDialog& paDialog)
{
  paDialog.setViewMode(QFileDialog::Detail);
  const QSize size = SizeWithinScreen(paDialog, kDialogSize);
  paDialog.resize(size);
  if (auto* splitter = paDialog.findChild<QSplitter*>())
    splitter->setSizes({kPlacesWidth, size.width() - kPlacesWidth});
  if (auto* list = paDialog.findChild<QTreeView*>()) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

bool gIsScripted = false;
QList<std::optional<QString>> gAnswers;
QList<TFileDialogRequest> gRequests;
QString gLastSaveFileName;

std::optional<QString> Ask(QWidget* paParent, const TFileDialogRequest& paRequest)
{
  if (gIsScripted) {
    gRequests.append(paRequest);
    return gAnswers.isEmpty() ? std::nullopt : gAnswers.takeFirst();
  }
  QFileDialog dialog(paParent);
  dialog.setAcceptMode(paRequest.IsSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(paRequest.IsSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(paRequest.Filter);
  dialog.setDefaultSuffix(paRequest.DefaultSuffix);
  // The question about an existing file is ours, so that it reads the same in every
  // dialog (a native one too) and a scripted dialog asks it as well.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!paRequest.ProposedFileName.isEmpty())
    dialog.selectFile(paRequest.ProposedFileName);
  SizeForContent(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

bool MayReplace(const QString& paFileName)
{
  // A folder is not replaced: writing into its name fails and says so.
  const QFileInfo file(paFileName);
  return !file.exists() || file.isDir() ||
         AskYesNo(QCoreApplication::translate("FileDialog", "Soubor %1 již existuje.\nChcete ho nahradit?")
                      .arg(file.fileName()));
}
}

std::optional<QString> TFileDialog::GetOpenFileName(QWidget* paParent, const QString& paFilter,
                                                    const QString& paDefaultSuffix)
{
  return Ask(paParent, {false, paFilter, paDefaultSuffix, QString()});
}

std::optional<QString> TFileDialog::GetSaveFileName(QWidget* paParent, const QString& paFilter,
                                                    const QString& paDefaultSuffix, bool paProposesLastName)
{
  TFileDialogRequest request{true, paFilter, paDefaultSuffix, paProposesLastName ? gLastSaveFileName : QString()};
  std::optional<QString> fileName = Ask(paParent, request);
  while (fileName && !MayReplace(*fileName)) {
    request.ProposedFileName = *fileName;
    fileName = Ask(paParent, request);
  }
  if (fileName)
    gLastSaveFileName = *fileName;
  return fileName;
}

void TFileDialog::SetScripted(bool paIsScripted) { gIsScripted = paIsScripted; }

void TFileDialog::SetNextFileName(const QString& paFileName) { gAnswers.append(paFileName); }

void TFileDialog::SetNextCancel() { gAnswers.append(std::nullopt); }

const QList<TFileDialogRequest>& TFileDialog::Requests() { return gRequests; }

void TFileDialog::ClearScript()
{
  gAnswers.clear();
  gRequests.clear();
  gLastSaveFileName.clear();
}

QString TFileDialogTranslator::translate(const char* paContext, const char* paSourceText,
                                         const char* /*paDisambiguation*/, int /*paCount*/) const
{
  for (const TMissingText& text : kMissingTexts)
    if (std::strcmp(paContext, text.Context) == 0 && std::strcmp(paSourceText, text.Source) == 0)
      return QString::fromUtf8(text.Czech);
  return QString();
}
