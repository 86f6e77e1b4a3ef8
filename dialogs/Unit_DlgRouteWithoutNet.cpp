#include "dialogs/Unit_DlgRouteWithoutNet.h"

#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TRoute.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <initializer_list>

namespace {
QLineEdit* AddFigureField(QGridLayout* paGrid, int paRow, int paColumn, const QString& paName, bool paIsEditable)
{
  auto* edit = new QLineEdit;
  edit->setObjectName("Edit_" + paName);
  edit->setToolTip(paName);
  if (!paIsEditable) {
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setFocusPolicy(Qt::NoFocus);
  }
  auto* label = new QLabel(paName + ":");
  label->setBuddy(edit);
  paGrid->addWidget(label, paRow, paColumn * 2 + 1, Qt::AlignRight);
  paGrid->addWidget(edit, paRow, paColumn * 2 + 2);
  return edit;
}
}

TDlg_RouteWithoutNet::TDlg_RouteWithoutNet(QWidget* paOwner, const TFormatSettings& paSettings)
    : TDialogFilledOnShow(paOwner), aSettings(paSettings)
{
  setObjectName("Dlg_RouteWithoutNet");
  setWindowTitle(tr("Ujeté vzdálenosti vlaku"));

  auto* grid = new QGridLayout;
  const char* const columnHeaders[] = {QT_TR_NOOP("Elektrifikované:"), QT_TR_NOOP("Neelektrifikované:"),
                                       QT_TR_NOOP("Celkem:")};
  for (int column = 0; column < 3; ++column)
    grid->addWidget(new QLabel(tr(columnHeaders[column])), 0, column * 2 + 2);
  const char* const rowHeaders[] = {QT_TR_NOOP("Evropské tratě:"), QT_TR_NOOP("Celostátní tratě:"),
                                    QT_TR_NOOP("Regionální tratě:"), QT_TR_NOOP("Celkem:")};
  for (int row = 0; row < 4; ++row)
    grid->addWidget(new QLabel(tr(rowHeaders[row])), row + 1, 0);

  const char* const editableNames[] = {"LEE", "LED", "LCE", "LCD", "LRE", "LRD"};
  for (int i = 0; i < 6; ++i)
    aDistanceEdits[i] = AddFigureField(grid, i / 2 + 1, i % 2, editableNames[i], true);
  Edit_LE = AddFigureField(grid, 1, 2, "LE", false);
  Edit_LC = AddFigureField(grid, 2, 2, "LC", false);
  Edit_LR = AddFigureField(grid, 3, 2, "LR", false);
  Edit_L_E = AddFigureField(grid, 4, 0, "L_E", false);
  Edit_L_D = AddFigureField(grid, 4, 1, "L_D", false);
  Edit_L = AddFigureField(grid, 4, 2, "L", false);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(NewOkCancelButtons(*this, TButtonsPlace::Ends, "OkBtn"));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  for (int i = 1; i < 6; ++i)
    setTabOrder(aDistanceEdits[i - 1], aDistanceEdits[i]);
}

TDlg_RouteWithoutNet::~TDlg_RouteWithoutNet() = default;

TRouteWithoutNet* TDlg_RouteWithoutNet::Route() const { return aNewRoute ? aNewRoute.get() : aRoute; }

void TDlg_RouteWithoutNet::FormActivate()
{
  if (!aRoute)
    return;
  const TRouteFigures figures = aRoute->Figures();
  const double values[] = {figures.LEE, figures.LED, figures.LCE, figures.LCD, figures.LRE, figures.LRD};
  for (int i = 0; i < 6; ++i)
    aDistanceEdits[i]->setText(QString::fromStdString(FormatGeneral(values[i], aSettings)));
  ShowTotals();
  aDistanceEdits[0]->setFocus();
  aDistanceEdits[0]->selectAll();
}

void TDlg_RouteWithoutNet::ShowTotals()
{
  // Each total on its own: one field that is not a number zeroes only the totals it feeds.
  auto total = [this](std::initializer_list<int> paFields) {
    long double sum = 0;
    for (int field : paFields) {
      double value = 0;
      if (!TryStrToFloat(aDistanceEdits[field]->text().toStdString(), aSettings.DecimalSeparator, value))
        return QString("0");
      sum += value;
    }
    return QString::fromStdString(FormatGeneral(static_cast<double>(sum), aSettings));
  };
  enum { LEE, LED, LCE, LCD, LRE, LRD };
  Edit_LE->setText(total({LEE, LED}));
  Edit_LC->setText(total({LCE, LCD}));
  Edit_LR->setText(total({LRE, LRD}));
  Edit_L_E->setText(total({LEE, LCE, LRE}));
  Edit_L_D->setText(total({LED, LCD, LRD}));
  Edit_L->setText(total({LEE, LCE, LRE, LED, LCD, LRD}));
}

QLineEdit* TDlg_RouteWithoutNet::FirstInvalidDistance() const
{
  for (QLineEdit* edit : aDistanceEdits) {
    double value = 0;
    if (!TryStrToFloat(edit->text().toStdString(), aSettings.DecimalSeparator, value) || value < 0)
      return edit;
  }
  return nullptr;
}

void TDlg_RouteWithoutNet::StoreDistances()
{
  std::array<double, 6> values{};
  for (int i = 0; i < 6; ++i)
    values[i] = StrToFloat(aDistanceEdits[i]->text().toStdString(), aSettings.DecimalSeparator);
  if (!aRoute) {
    aNewRoute = std::make_unique<TRouteWithoutNet>(values[0], values[1], values[2], values[3], values[4], values[5]);
    return;
  }
  aRoute->SetLEE(values[0]);
  aRoute->SetLED(values[1]);
  aRoute->SetLCE(values[2]);
  aRoute->SetLCD(values[3]);
  aRoute->SetLRE(values[4]);
  aRoute->SetLRD(values[5]);
}

void TDlg_RouteWithoutNet::done(int paResult)
{
  if (paResult == QDialog::Accepted) {
    if (QLineEdit* invalid = FirstInvalidDistance()) {
      TMessageBox::ShowWarning(tr(kDistanceNotValid));
      invalid->setFocus();
      return;
    }
    StoreDistances();
  }
  QDialog::done(paResult);
}
