#include "mainwindow/Unit_FormMain.h"

#include "dialogs/Unit_DialogParts.h"
#include "mainwindow/Unit_LoadNetCommand.h"
#include "mainwindow/Unit_TabSheetConfigs.h"
#include "mainwindow/Unit_TabSheetMap.h"
#include "mainwindow/Unit_TabSheetRoute.h"
#include "mainwindow/Unit_TabSheetTrains.h"
#include "mainwindow/Unit_TabSheetYear.h"
#include "mainwindow/Unit_WindowSettings.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
enum TMainPage { kPageTrainsOnNet, kPageTrainsWithoutNet, kPageConfigs, kPageYear };
enum TTrainsOnNetPage { kSubPageTrains, kSubPageMap, kSubPageRoute };
constexpr int kSubPageCount = 3;
constexpr int kPageCount = kSubPageCount + 3;  // the sub-tabs, then "Vlaky bez sítě", "Nastavení" and "Rok"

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

QWidget* EmptyPage(const QString& paObjectName)
{
  auto* page = new QWidget;
  page->setObjectName(paObjectName);
  return page;
}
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
  aTabSheetTrainsWithoutNet = new TTabSheetTrains(aState, aUndoHistory, false);
  PageControl_Main->addTab(aTabSheetTrainsWithoutNet, tr("Vlaky bez sítě"));
  // The tab refreshes itself whenever it is shown.
  aTabSheetConfigs = new TTabSheetConfigs(aState, aUndoHistory);
  PageControl_Main->addTab(aTabSheetConfigs, tr("Nastavení"));
  // A tab of its own: the year spans the trains of both lists.
  aTabSheetYear = new TTabSheetYear(aState);
  PageControl_Main->addTab(aTabSheetYear, tr("Rok"));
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
  setAcceptDrops(true);

  FormCreate();
  connect(&aUndoHistory.Stack(), &QUndoStack::cleanChanged, this, Guarded([this] { UpdateWorkingSetModified(); }));
  aUndoHistory.SetRestoredHandler([this] { ShowWorkingState(); });
  MarkWorkingSetSaved();
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate()
{
  // Until the user has left it in a size and place of their own, it fills the screen.
  if (!TWindowSettings(aUserSettings).Restore(*this)) {
    FitToScreen();
    setWindowState(Qt::WindowMaximized);
  }
  // The rule sets read before one that fails stay; the window opens with them.
  try {
    AppendBuiltInConfigs(aState.Configs, aState.Settings);
  } catch (const std::exception& error) {
    TMessageBox::ShowError(QString::fromUtf8(error.what()));
  }
  // The tab not shown first still shows its header and blank row when it is looked at.
  aTabSheetTrainsWithoutNet->FillStringGrid();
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
  aTabSheetTrainsOnNet = new TTabSheetTrains(aState, aUndoHistory, true);
  aTabSheetTrainsOnNet->SetShowRouteHandler([this] { PageControl_TrainsOnNet->setCurrentIndex(kSubPageRoute); });
  PageControl_TrainsOnNet->addTab(aTabSheetTrainsOnNet, tr("Vlaky"));
  // The map edits the route through the route tab's commands.
  aTabSheetRoute = new TTabSheetRoute(aState);
  aTabSheetMap = new TTabSheetMap(aState, aTabSheetRoute->RouteCommands());
  aTabSheetMap->SetNetworkLoadedHandler([this] { NetworkLoaded(); });
  aTabSheetMap->AddOpenShortcut(page);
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

void TFormMain::PageControl_MainChange(int paIndex)
{
  if (paIndex == kPageTrainsOnNet)
    TabSheet_TrainsOnNetShow();
  else if (paIndex == kPageTrainsWithoutNet)
    aTabSheetTrainsWithoutNet->TabSheetShow();
  else if (paIndex == kPageYear)
    aTabSheetYear->TabSheetShow();
}

void TFormMain::PageControl_TrainsOnNetChange(int paIndex)
{
  if (paIndex == kSubPageTrains)
    aTabSheetTrainsOnNet->TabSheetShow();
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

void TFormMain::dragEnterEvent(QDragEnterEvent* paEvent)
{
  if (ClassifyDroppedFiles(paEvent->mimeData()->urls()).Kind != TDroppedKind::None)
    paEvent->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* paEvent)
{
  const TDroppedFiles files = ClassifyDroppedFiles(paEvent->mimeData()->urls());
  if (files.Kind == TDroppedKind::None)
    return;
  paEvent->acceptProposedAction();
  RunGuarded([&] { OpenDroppedFiles(files); });
}

void TFormMain::Action_ImportTimetableClick()
{
  PageControl_Main->setCurrentIndex(kPageTrainsOnNet);
  PageControl_TrainsOnNet->setCurrentIndex(kSubPageTrains);
  aTabSheetTrainsOnNet->ImportTimetable();
}

void TFormMain::OpenDroppedFiles(const TDroppedFiles& paFiles)
{
  switch (paFiles.Kind) {
    case TDroppedKind::None: break;
    case TDroppedKind::WorkingSet:
      if (AskToSaveChanges())
        OpenWorkingSet(paFiles.File);
      break;
    case TDroppedKind::Trains:
      if (PageControl_Main->currentIndex() == kPageTrainsOnNet) {
        PageControl_TrainsOnNet->setCurrentIndex(kSubPageTrains);
        aTabSheetTrainsOnNet->LoadTrains(paFiles.File);
      } else {
        PageControl_Main->setCurrentIndex(kPageTrainsWithoutNet);
        aTabSheetTrainsWithoutNet->LoadTrains(paFiles.File);
      }
      break;
    case TDroppedKind::RuleSet:
      PageControl_Main->setCurrentIndex(kPageConfigs);
      aTabSheetConfigs->LoadConfig(paFiles.File);
      break;
    case TDroppedKind::Network:
      PageControl_Main->setCurrentIndex(kPageTrainsOnNet);
      PageControl_TrainsOnNet->setCurrentIndex(kSubPageMap);
      if (OpenTrafficNet(this, aState, {paFiles.File, paFiles.SegmentsFile, {}}))
        aTabSheetMap->NetworkReplaced();
      break;
  }
}
