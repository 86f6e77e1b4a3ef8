#include "dialogs/Unit_DlgLoadNet.h"

#include "dialogs/Unit_DialogParts.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
bool IsExistingFile(const QString& paName) { return QFileInfo(paName).isFile(); }
}

TDlgLoadNet::TDlgLoadNet(QWidget* paOwner) : QDialog(paOwner)
{
  setObjectName("DlgLoadNet");
  setWindowTitle(tr("Načíst dopravní síť"));
  // A fixed border without any title-bar buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont font = this->font();
  font.setPixelSize(12);
  setFont(font);

  auto* bevel = new QFrame(this);
  bevel->setObjectName("Bevel");
  bevel->setFrameShape(QFrame::StyledPanel);
  auto* rows = new QGridLayout(bevel);
  struct TRow
  {
    const char* EditName;
    const char* ButtonName;
    const char* Label;
    QLineEdit*& Edit;
    void (TDlgLoadNet::*Click)();
    bool IsOptional;
  };
  const TRow design[] = {{"LabeledEdit_FindDB", "Button_FindDB", QT_TR_NOOP("Soubor datových bodů (*.db)"),
                          LabeledEdit_FindDB, &TDlgLoadNet::Button_FindDBClick, false},
                         {"LabeledEdit_FindDU", "Button_FindDU", QT_TR_NOOP("Soubor datových úseků (*.du)"),
                          LabeledEdit_FindDU, &TDlgLoadNet::Button_FindDUClick, false},
                         {"LabeledEdit_FindStations", "Button_FindStations", QT_TR_NOOP("Kategorie stanic (nepovinné)"),
                          LabeledEdit_FindStations, &TDlgLoadNet::Button_FindStationsClick, true}};
  int row = 0;
  for (const TRow& entry : design) {
    auto* label = new QLabel(tr(entry.Label), bevel);
    entry.Edit = new QLineEdit(bevel);
    entry.Edit->setObjectName(entry.EditName);
    // The root of the user's own files, where a search for the files begins; a file that
    // may be left out starts empty.
    if (!entry.IsOptional)
      entry.Edit->setText(QDir::homePath() + "/");
    label->setBuddy(entry.Edit);
    auto* button = new QPushButton(tr("Procházet..."), bevel);
    button->setObjectName(entry.ButtonName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, Guarded([this, click = entry.Click] { (this->*click)(); }));
    rows->addWidget(label, row++, 0, 1, 2);
    rows->addWidget(entry.Edit, row, 0);
    rows->addWidget(button, row++, 1);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->addStretch();
  layout->addLayout(NewOkCancelButtons(*this));
  setFixedSize(478, 235);
}

QString TDlgLoadNet::FileNameDB() const { return LabeledEdit_FindDB->text(); }

QString TDlgLoadNet::FileNameDU() const { return LabeledEdit_FindDU->text(); }

QString TDlgLoadNet::FileNameStations() const { return LabeledEdit_FindStations->text().trimmed(); }

void TDlgLoadNet::Browse(QLineEdit& paEdit, const QString& paFilter, const QString& paSuffix)
{
  if (const std::optional<QString> fileName = TFileDialog::GetOpenFileName(this, paFilter, paSuffix))
    paEdit.setText(QDir::toNativeSeparators(*fileName));
}

void TDlgLoadNet::Button_FindDBClick() { Browse(*LabeledEdit_FindDB, tr("Výměnný soubor IS VELT (*.db)"), "db"); }

void TDlgLoadNet::Button_FindDUClick() { Browse(*LabeledEdit_FindDU, tr("Výměnný soubor IS VELT (*.du)"), "du"); }

void TDlgLoadNet::Button_FindStationsClick()
{
  Browse(*LabeledEdit_FindStations, tr("Kategorie stanic (*.txt *.csv);;Všechny soubory (*)"), "txt");
}

void TDlgLoadNet::done(int paResult)
{
  if (paResult == QDialog::Accepted)
    for (QLineEdit* edit : {LabeledEdit_FindDB, LabeledEdit_FindDU, LabeledEdit_FindStations})
      if (!(edit == LabeledEdit_FindStations && FileNameStations().isEmpty()) && !IsExistingFile(edit->text())) {
        TMessageBox::ShowWarning(tr(kFileDoesNotExist));
        edit->setFocus();
        return;
      }
  QDialog::done(paResult);
}
