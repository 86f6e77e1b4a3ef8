#include "mainwindow/Unit_FormMain.h"

#include "dialogs/Unit_DialogParts.h"
#include "dialogs/Unit_DlgTrain.h"

#include "widgets/Unit_Export.h"
#include "mainwindow/Unit_TabSheetMap.h"
#include "mainwindow/Unit_TabSheetRoute.h"
#include "mainwindow/Unit_TabSheetConfigs.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace {
enum TMainPage { kPageTrainsOnNet, kPageTrainsWithoutNet, kPageConfigs };
enum TTrainsOnNetPage { kSubPageTrains, kSubPageMap, kSubPageRoute };
constexpr int kSubPageCount = 3;
constexpr int kPageCount = kSubPageCount + 2;  // the sub-tabs, then "Vlaky bez sítě" and "Nastavení"

// The first control of the page that takes the focus by Tab.
void FocusFirstControl(QWidget& paPage)
{
  for (QWidget* widget = paPage.nextInFocusChain(); widget != &paPage; widget = widget->nextInFocusChain())
    if (paPage.isAncestorOf(widget) && widget->isVisibleTo(&paPage) && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus)) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
}

struct TCommand
{
  const char* ObjectName;
  QString Caption;
  std::function<void()> Run;
  QString Hint = {};
};

struct TTrainsPageDesign
{
  QString GridName;
  QString TaxCheckBoxName;
  std::vector<TCommand> Commands;
  std::function<void()> TaxCheckBoxClick;
};

// The twin trains tabs: the grid on the left, the commands and the tax check box beside it.
QWidget* CreateTrainsGridPage(const TTrainsPageDesign& paDesign, QTableWidget*& paGrid, QCheckBox*& paTaxCheckBox)
{
  auto* page = new QWidget;
  paGrid = CreateTrainsGrid(page, paDesign.GridName);

  auto* commands = new QVBoxLayout;
  for (const TCommand& command : paDesign.Commands) {
    auto* button = new QPushButton(command.Caption, page);
    button->setObjectName(command.ObjectName);
    button->setFont(PixelFont(14));
    FitButtonToCaption(*button, {154, 25});
    if (!command.Hint.isEmpty())
      button->setToolTip(command.Hint);
    QObject::connect(button, &QPushButton::clicked, page, Guarded(command.Run));
    commands->addWidget(button);
  }
  paTaxCheckBox = new QCheckBox(QCoreApplication::translate("TFormMain", "Zobrazit ceny s daní"), page);
  paTaxCheckBox->setObjectName(paDesign.TaxCheckBoxName);
  paTaxCheckBox->setFont(PixelFont(14));
  QObject::connect(paTaxCheckBox, &QCheckBox::clicked, page, Guarded(paDesign.TaxCheckBoxClick));
  commands->addWidget(paTaxCheckBox);
  commands->addStretch();

  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(1, 1, 4, 1);
  layout->addWidget(paGrid, 1);
  layout->addLayout(commands);
  return page;
}

QWidget* EmptyPage(const QString& paObjectName)
{
  auto* page = new QWidget;
  page->setObjectName(paObjectName);
  return page;
}

const char* const kCsvFilter = QT_TRANSLATE_NOOP("TFormMain", "Soubor *.csv (*.csv)");
const char* const kXlsxFilter = QT_TRANSLATE_NOOP("TFormMain", "Soubor *.xlsx (*.xlsx)");
}

TFormMain::TFormMain(const TFormatSettings& paSettings)
{
  aState.Settings = paSettings;
  setObjectName("FormMain");
  setWindowTitle("ROVEK v2.0");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(600, 300);
  setFont(PixelFont(12));

  PageControl_Main = new QTabWidget(this);
  PageControl_Main->setObjectName("PageControl_Main");
  PageControl_Main->tabBar()->setFont(PixelFont(20));
  PageControl_Main->addTab(CreateTrainsOnNetPage(), tr("Vlaky na síti"));
  PageControl_Main->addTab(CreateTrainsWithoutNetPage(), tr("Vlaky bez sítě"));
  // The tab refreshes itself whenever it is shown.
  PageControl_Main->addTab(new TTabSheetConfigs(aState), tr("Nastavení"));
  connect(PageControl_Main, &QTabWidget::currentChanged, this,
          Guarded([this](int paIndex) { PageControl_MainChange(paIndex); }));
  // A shortcut, so that no grid or tab control takes the keys for itself.
  for (const auto& [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                   std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                                   std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}}) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, Guarded([this, pageStep = step] { SwitchPage(pageStep); }));
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Above the tabs, across the window, where the commands of the working-set file are looked for.
  layout->setMenuBar(CreateMenuBar());
  layout->addWidget(PageControl_Main);

  FormCreate();
  WatchForChanges();
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate()
{
  FitToScreen();
  setWindowState(Qt::WindowMaximized);
  // The rule sets read before one that fails stay; the window opens with them.
  try {
    AppendBuiltInConfigs(aState.Configs, aState.Settings);
  } catch (const std::exception& error) {
    TMessageBox::ShowError(QString::fromUtf8(error.what()));
  }
  // The tab not shown first still shows its header and blank row when it is looked at.
  FillStringGrid_TrainsWithoutNet();
}

void TFormMain::FitToScreen()
{
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(screen->geometry());
}

void TFormMain::showEvent(QShowEvent* paEvent)
{
  QWidget::showEvent(paEvent);
  if (aIsShown)
    return;
  aIsShown = true;
  if (QScreen* screen = QGuiApplication::primaryScreen())
    connect(screen, &QScreen::geometryChanged, this, Guarded([this] { FitToScreen(); }));
  RunGuarded([this] { PageControl_MainChange(PageControl_Main->currentIndex()); });
}

QWidget* TFormMain::CreateTrainsOnNetPage()
{
  auto* page = EmptyPage("TabSheet_TrainsOnNet");
  PageControl_TrainsOnNet = new QTabWidget(page);
  PageControl_TrainsOnNet->setObjectName("PageControl_TrainsOnNet");
  PageControl_TrainsOnNet->tabBar()->setFont(PixelFont(17));
  PageControl_TrainsOnNet->addTab(CreateTrainsPage(), tr("Vlaky"));
  // The map edits the route through the route tab's commands.
  aTabSheetRoute = new TTabSheetRoute(aState);
  aTabSheetMap = new TTabSheetMap(aState, aTabSheetRoute->RouteCommands());
  aTabSheetMap->SetNetworkLoadedHandler([this] { NetworkLoaded(); });
  PageControl_TrainsOnNet->addTab(aTabSheetMap, tr("Mapa"));
  PageControl_TrainsOnNet->addTab(aTabSheetRoute, tr("Trasa"));
  connect(PageControl_TrainsOnNet, &QTabWidget::currentChanged, this,
          Guarded([this](int paIndex) { PageControl_TrainsOnNetChange(paIndex); }));

  // In the strip of the sub-tab headers, to the right of them.
  Label_Warning = new QLabel(tr("Není načtena dopravní síť!"));
  Label_Warning->setObjectName("Label_Warning");
  Label_Warning->setFont(PixelFont(23));
  Label_Warning->setStyleSheet("color: rgb(237, 28, 36);");
  Label_Warning->setContentsMargins(0, 0, 12, 0);
  PageControl_TrainsOnNet->setCornerWidget(Label_Warning, Qt::TopRightCorner);

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl_TrainsOnNet);
  return page;
}

QWidget* TFormMain::CreateTrainsPage()
{
  TTrainsPageDesign design{
      "StringGrid_TrainsOnNet",
      "CheckBox_ViewPriceWithTax",
      {{"Button_AddTrain", tr("Přidat vlak..."), [this] { Button_AddTrainClick(); }},
       {"Button_DeleteTrain", tr("Odebrat vlak"), [this] { Button_DeleteTrainClick(); }},
       {"Button_ModifyTrain", tr("Změnit parametry..."), [this] { Button_ModifyTrainClick(); }},
       {"Button_ModifyRoute", tr("Změnit trasu"), [this] { Button_ModifyRouteClick(); }},
       {"Button_PriceDetail", tr("Detail ceny..."), [this] { Button_PriceDetailClick(); }},
       {"Button_ExportTrainsToExcel", tr("Export do xls..."), [this] { Button_ExportTrainsToExcelClick(); }},
       {"Button_ExportTrainsToCsv", tr("Export do csv..."), [this] { Button_ExportTrainsToCsvClick(); }},
       {"Button_PrintTrainOnNet", tr("Tisk..."), [this] { Button_PrintTrainOnNetClick(); },
        tr("Vytisknout sestavu cen vybraného vlaku")},
       {"Button_ExportTrainOnNetToPdf", tr("Export do PDF..."), [this] { Button_ExportTrainOnNetToPdfClick(); },
        tr("Uložit sestavu cen vybraného vlaku do souboru PDF")},
       {"Button_ExportTrainsOnNetToPdf", tr("Export všech do PDF..."), [this] { Button_ExportTrainsOnNetToPdfClick(); },
        tr("Uložit přehled a sestavy cen všech vlaků do souboru PDF")},
       {"Button_LoadTrainOnNet", tr("Načíst..."), [this] { Button_LoadTrainOnNetClick(); }},
       {"Button_SaveTrainsOnNet", tr("Uložit vlaky..."), [this] { Button_SaveTrainsOnNetClick(); }},
       {"Button_BatchTrainOnNet", tr("Zpracovat dávkově..."), [this] { Button_BatchTrainOnNetClick(); },
        tr("Načíst, bez zobrazení dat spočítat ceny na síti a uložit s cenami do nového souboru")}},
      [this] { FillStringGrid_TrainOnNet(); }};
  QWidget* page = CreateTrainsGridPage(design, StringGrid_TrainsOnNet, CheckBox_ViewPriceWithTax);
  page->setObjectName("TabSheet_Trains");
  connect(StringGrid_TrainsOnNet, &QTableWidget::currentCellChanged, this,
          Guarded([this](int paRow, int paColumn) { StringGrid_TrainsOnNetSelectCell(paColumn, paRow + 1); }));
  connect(StringGrid_TrainsOnNet, &QTableWidget::cellDoubleClicked, this,
          Guarded([this] { StringGrid_TrainsOnNetDblClick(); }));
  StringGrid_TrainsOnNet->installEventFilter(this);
  return page;
}

QWidget* TFormMain::CreateTrainsWithoutNetPage()
{
  TTrainsPageDesign design{
      "StringGrid_TrainsWithoutNet",
      "CheckBox_ViewPriceWithTaxWithoutNet",
      {{"Button_AddTrainWithoutNet", tr("Přidat vlak..."), [this] { Button_AddTrainWithoutNetClick(); }},
       {"Button_DeleteTrainWithoutNet", tr("Odebrat vlak"), [this] { Button_DeleteTrainWithoutNetClick(); }},
       {"Button_ModifyTrainWithoutNet", tr("Změnit parametry..."), [this] { Button_ModifyTrainWithoutNetClick(); }},
       {"Button_ModifyLengths", tr("Změnit vzdálenosti..."), [this] { Button_ModifyLengthsClick(); }},
       {"Button_PriceDetailWithoutNet", tr("Detail ceny..."), [this] { Button_PriceDetailWithoutNetClick(); }},
       {"Button_LoadTrainWithoutNet", tr("Načíst..."), [this] { Button_LoadTrainWithoutNetClick(); }},
       {"Button_BatchTrainWithoutNet", tr("Zpracovat dávkově..."), [this] { Button_BatchTrainWithoutNetClick(); },
        tr("Načíst, bez zobrazení dat spočítat ceny a uložit s cenami do nového souboru")},
       {"Button_ExportTrainsWithoutNetToExcel", tr("Export do xls..."),
        [this] { Button_ExportTrainsWithoutNetToExcelClick(); }},
       {"Button_ExportTrainsWithoutNetToCSV", tr("Export do csv..."),
        [this] { Button_ExportTrainsWithoutNetToCSVClick(); }},
       {"Button_PrintTrainWithoutNet", tr("Tisk..."), [this] { Button_PrintTrainWithoutNetClick(); },
        tr("Vytisknout sestavu cen vybraného vlaku")},
       {"Button_ExportTrainWithoutNetToPdf", tr("Export do PDF..."),
        [this] { Button_ExportTrainWithoutNetToPdfClick(); }, tr("Uložit sestavu cen vybraného vlaku do souboru PDF")},
       {"Button_ExportTrainsWithoutNetToPdf", tr("Export všech do PDF..."),
        [this] { Button_ExportTrainsWithoutNetToPdfClick(); },
        tr("Uložit přehled a sestavy cen všech vlaků do souboru PDF")}},
      [this] { FillStringGrid_TrainsWithoutNet(); }};
  QWidget* page = CreateTrainsGridPage(design, StringGrid_TrainsWithoutNet, CheckBox_ViewPriceWithTaxWithoutNet);
  page->setObjectName("TabSheet_TrainsWithoutNet");
  connect(StringGrid_TrainsWithoutNet, &QTableWidget::currentCellChanged, this,
          Guarded([this](int paRow, int paColumn) { StringGrid_TrainsWithoutNetSelectCell(paColumn, paRow + 1); }));
  connect(StringGrid_TrainsWithoutNet, &QTableWidget::cellDoubleClicked, this,
          Guarded([this] { StringGrid_TrainsWithoutNetDblClick(); }));
  StringGrid_TrainsWithoutNet->installEventFilter(this);
  return page;
}

void TFormMain::PageControl_MainChange(int paIndex)
{
  if (paIndex == kPageTrainsOnNet)
    TabSheet_TrainsOnNetShow();
  else if (paIndex == kPageTrainsWithoutNet)
    TabSheet_TrainsWithoutNetShow();
}

void TFormMain::PageControl_TrainsOnNetChange(int paIndex)
{
  if (paIndex == kSubPageTrains)
    TabSheet_TrainsShow();
  else if (paIndex == kSubPageMap)
    aTabSheetMap->TabSheet_MapShow();
  else if (paIndex == kSubPageRoute)
    aTabSheetRoute->Tabsheet_RouteShow();
}

void TFormMain::SwitchPage(int paStep)
{
  const int main = PageControl_Main->currentIndex();
  const int page = main == kPageTrainsOnNet ? PageControl_TrainsOnNet->currentIndex() : kSubPageCount + main - 1;
  const int next = (page + paStep + kPageCount) % kPageCount;
  if (next < kSubPageCount) {
    if (main == kPageTrainsOnNet) {
      PageControl_TrainsOnNet->setCurrentIndex(next);
    } else {
      // Showing the main tab shows its sub-tab: that sub-tab is chosen quietly first.
      const QSignalBlocker quiet(PageControl_TrainsOnNet);
      PageControl_TrainsOnNet->setCurrentIndex(next);
    }
    PageControl_Main->setCurrentIndex(kPageTrainsOnNet);
  } else {
    PageControl_Main->setCurrentIndex(next - kSubPageCount + 1);
  }
  // The show handlers focus their grids; elsewhere the focus would stay on a hidden page.
  QWidget* shown = next < kSubPageCount ? PageControl_TrainsOnNet->currentWidget() : PageControl_Main->currentWidget();
  if (!shown->isAncestorOf(QApplication::focusWidget()))
    FocusFirstControl(*shown);
}

void TFormMain::NetworkLoaded()
{
  Label_Warning->hide();
  PageControl_TrainsOnNet->update();
  PageControl_TrainsOnNetChange(PageControl_TrainsOnNet->currentIndex());
  aTabSheetRoute->FillDataPointListBoxes();
}

void TFormMain::TabSheet_TrainsOnNetShow()
{
  if (TTrain* train = aState.ActualTrain())
    aState.RecalculateUnderActualConfig(*train);
  PageControl_TrainsOnNetChange(PageControl_TrainsOnNet->currentIndex());
}

bool TFormMain::eventFilter(QObject* paWatched, QEvent* paEvent)
{
  const bool isOnNet = paWatched == StringGrid_TrainsOnNet;
  if ((isOnNet || paWatched == StringGrid_TrainsWithoutNet) && paEvent->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(paEvent)->key();
    if (key == Qt::Key_Delete) {
      RunGuarded([&] { isOnNet ? Button_DeleteTrainClick() : Button_DeleteTrainWithoutNetClick(); });
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RunGuarded([&] { isOnNet ? StringGrid_TrainsOnNetDblClick() : StringGrid_TrainsWithoutNetDblClick(); });
      return true;
    }
  }
  return QWidget::eventFilter(paWatched, paEvent);
}

TTrain* TFormMain::ChangeSelectedTrain(const QTableWidget& paGrid, std::vector<std::unique_ptr<TTrain>>& paTrains,
                                       bool paIsOnNet)
{
  const int row = SelectedRow(paGrid);
  if (!IsTrainRow(paGrid, row))
    return nullptr;
  std::unique_ptr<TTrain>& entry = paTrains[row - 1];
  TDlgTrain dialog(this, paIsOnNet);
  dialog.SetTrain(entry.get());
  if (dialog.exec() != QDialog::Accepted)
    return nullptr;
  if (std::unique_ptr<TTrain> replacement = dialog.TakeNewTrain())
    entry = std::move(replacement);
  return entry.get();
}

void TFormMain::ExportGrid(const QTableWidget& paGrid, bool paIsListEmpty, bool paIsSpreadsheet)
{
  if (paIsListEmpty)
    return;
  const std::optional<QString> fileName = TFileDialog::GetSaveFileName(
      this, tr(paIsSpreadsheet ? kXlsxFilter : kCsvFilter), paIsSpreadsheet ? "xlsx" : "csv");
  if (!fileName)
    return;
  try {
    if (paIsSpreadsheet)
      SaveAsExcelFile(GridTexts(paGrid), tr("Vlaky").toStdString(), fileName->toStdString());
    else
      SaveAsCSVFile(GridTexts(paGrid), fileName->toStdString());
  } catch (const std::exception&) {
    // Nothing is passed on: the message says all, and the file is as it was.
    TMessageBox::ShowError(QCoreApplication::translate("Export", kSaveFailed));
  }
}

TTrain* TFormMain::SelectedTrain(const QTableWidget& paGrid, const std::vector<std::unique_ptr<TTrain>>& paTrains)
{
  const int row = SelectedRow(paGrid);
  return IsTrainRow(paGrid, row) ? paTrains[row - 1].get() : nullptr;
}
