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
#include <QWindow>
#include <QVBoxLayout>

#include <utility>

namespace {
enum TMainPage { kPageTrainsOnNet, kPageTrainsWithoutNet, kPageConfigs, kPageYear };
enum TTrainsOnNetPage { kSubPageTrains, kSubPageMap, kSubPageRoute };
constexpr int kSubPageCount = 3;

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

// The tab control and the index there of a page counted as Ctrl+Tab counts them.
std::pair<QTabWidget*, int> PlaceOfPage(QTabWidget* paMain, QTabWidget* paTrainsOnNet, int paPage)
{
  return paPage < kSubPageCount ? std::pair{paTrainsOnNet, paPage} : std::pair{paMain, paPage - kSubPageCount + 1};
}

// The page in the place of the one standing in for it, the tab chosen as before.
void ReplacePage(QTabWidget& paTabs, int paIndex, QWidget* paPage)
{
  const QSignalBlocker quiet(paTabs);
  const int current = paTabs.currentIndex();
  QWidget* standIn = paTabs.widget(paIndex);
  const QString title = paTabs.tabText(paIndex);
  paTabs.removeTab(paIndex);
  paTabs.insertTab(paIndex, paPage, title);
  paTabs.setCurrentIndex(current);
  delete standIn;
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
  // Filled once in its tab: widgets moved into a tab have the style sheet worked out anew.
  PageControl_Main->addTab(new QWidget, tr("Vlaky na síti"));
  FillTrainsOnNetPage(PageControl_Main->widget(kPageTrainsOnNet));
  PageControl_Main->addTab(new QWidget, tr("Vlaky bez sítě"));
  PageControl_Main->addTab(new QWidget, tr("Nastavení"));
  // A tab of its own: the year spans the trains of both lists.
  PageControl_Main->addTab(new QWidget, tr("Rok"));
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
  BuildPage(PageControl_Main->currentIndex() == kPageTrainsOnNet
                ? PageControl_TrainsOnNet->currentIndex()
                : kSubPageCount + PageControl_Main->currentIndex() - 1);
}

void TFormMain::BuildPage(int paPage)
{
  if (std::exchange(aIsPageBuilt[paPage], true))
    return;
  const auto [tabs, index] = PlaceOfPage(PageControl_Main, PageControl_TrainsOnNet, paPage);
  // Made where it will stay, beside its stand-in: a page moved there once made would have
  // the window's style sheet worked out anew for every widget in it.
  QWidget* page = CreatePage(paPage, tabs->widget(index)->parentWidget());
  ReplacePage(*tabs, index, page);
  // What the page holds of the window as the user left it.
  TWindowSettings(aUserSettings).RestorePages(*page);
}

void TFormMain::BuildPages()
{
  for (int page = 0; page < kPageCount; ++page)
    BuildPage(page);
}

QWidget* TFormMain::CreatePage(int paPage, QWidget* paParent)
{
  switch (paPage) {
    case kSubPageTrains:
      aTabSheetTrainsOnNet = new TTabSheetTrains(aState, aUndoHistory, true, paParent);
      aTabSheetTrainsOnNet->SetShowRouteHandler([this] { PageControl_TrainsOnNet->setCurrentIndex(kSubPageRoute); });
      return aTabSheetTrainsOnNet;
    case kSubPageMap:
      // The map edits the route through the route tab's commands.
      aTabSheetMap = new TTabSheetMap(aState, TabSheetRoute().RouteCommands(), paParent);
      aTabSheetMap->SetNetworkLoadedHandler([this] { NetworkLoaded(); });
      aTabSheetMap->PaintBox().SetRouteDragHandlers([this] { aUndoHistory.BeginGesture(); },
                                                    [this] { aUndoHistory.EndGesture(); });
      return aTabSheetMap;
    case kSubPageRoute: return aTabSheetRoute = new TTabSheetRoute(aState, paParent);
    case kSubPageCount + kPageTrainsWithoutNet - 1:
      aTabSheetTrainsWithoutNet = new TTabSheetTrains(aState, aUndoHistory, false, paParent);
      // Not shown first, it still shows its header and blank row when it is looked at.
      aTabSheetTrainsWithoutNet->FillStringGrid();
      return aTabSheetTrainsWithoutNet;
    // The tab refreshes itself whenever it is shown.
    case kSubPageCount + kPageConfigs - 1:
      return aTabSheetConfigs = new TTabSheetConfigs(aState, aUndoHistory, paParent);
    default: return aTabSheetYear = new TTabSheetYear(aState, paParent);
  }
}

TTabSheetTrains& TFormMain::TabSheetTrainsOnNet()
{
  BuildPage(kSubPageTrains);
  return *aTabSheetTrainsOnNet;
}

TTabSheetMap& TFormMain::TabSheetMap()
{
  BuildPage(kSubPageMap);
  return *aTabSheetMap;
}

TTabSheetRoute& TFormMain::TabSheetRoute()
{
  BuildPage(kSubPageRoute);
  return *aTabSheetRoute;
}

TTabSheetTrains& TFormMain::TabSheetTrainsWithoutNet()
{
  BuildPage(kSubPageCount + kPageTrainsWithoutNet - 1);
  return *aTabSheetTrainsWithoutNet;
}

TTabSheetConfigs& TFormMain::TabSheetConfigs()
{
  BuildPage(kSubPageCount + kPageConfigs - 1);
  return *aTabSheetConfigs;
}

TTabSheetYear& TFormMain::TabSheetYear()
{
  BuildPage(kSubPageCount + kPageYear - 1);
  return *aTabSheetYear;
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
  if (QWindow* window = windowHandle())
    window->installEventFilter(this);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    connect(screen, &QScreen::geometryChanged, this, Guarded([this] { FitToScreen(); }));
  RunGuarded([this] { PageControl_MainChange(PageControl_Main->currentIndex()); });
}

bool TFormMain::eventFilter(QObject* paWatched, QEvent* paEvent)
{
  if (paWatched != windowHandle() || paEvent->type() != QEvent::Expose || !windowHandle()->isExposed())
    return QWidget::eventFilter(paWatched, paEvent);
  // The first frame is painted and on the screen once the window has had the event; the pages
  // not shown are built right after it, before the user can reach them.
  windowHandle()->removeEventFilter(this);
  QCoreApplication::sendEvent(paWatched, paEvent);
  RunGuarded([this] { BuildPages(); });
  if (aFirstFrameHandler)
    RunGuarded(aFirstFrameHandler);
  return true;
}

void TFormMain::FillTrainsOnNetPage(QWidget* paPage)
{
  paPage->setObjectName("TabSheet_TrainsOnNet");
  PageControl_TrainsOnNet = new QTabWidget(paPage);
  PageControl_TrainsOnNet->setObjectName("PageControl_TrainsOnNet");
  PageControl_TrainsOnNet->tabBar()->setFont(PixelFont(17));
  for (const QString& title : {tr("Vlaky"), tr("Mapa"), tr("Trasa")})
    PageControl_TrainsOnNet->addTab(new QWidget, title);
  // Ctrl+O loads a network while any sub-tab is shown: a hidden widget's shortcut does not fire.
  auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), paPage);
  open->setObjectName("Shortcut_LoadNet");
  open->setContext(Qt::WindowShortcut);
  connect(open, &QShortcut::activated, this, Guarded([this] { TabSheetMap().OpenSpeedButtonClick(); }));
  connect(PageControl_TrainsOnNet, &QTabWidget::currentChanged, this,
          Guarded([this](int paIndex) { PageControl_TrainsOnNetChange(paIndex); }));

  // In the strip of the sub-tab headers, to the right of them.
  Label_Warning = new QLabel(tr("Není načtena dopravní síť!"), paPage);
  Label_Warning->setObjectName("Label_Warning");
  Label_Warning->setFont(PixelFont(23));
  Label_Warning->setStyleSheet("color: rgb(237, 28, 36);");
  Label_Warning->setContentsMargins(0, 0, 12, 0);
  PageControl_TrainsOnNet->setCornerWidget(Label_Warning, Qt::TopRightCorner);

  auto* layout = new QVBoxLayout(paPage);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl_TrainsOnNet);
}

void TFormMain::PageControl_MainChange(int paIndex)
{
  if (paIndex == kPageTrainsOnNet)
    TabSheet_TrainsOnNetShow();
  else if (paIndex == kPageTrainsWithoutNet)
    TabSheetTrainsWithoutNet().TabSheetShow();
  else if (paIndex == kPageYear)
    TabSheetYear().TabSheetShow();
}

void TFormMain::PageControl_TrainsOnNetChange(int paIndex)
{
  if (paIndex == kSubPageTrains)
    TabSheetTrainsOnNet().TabSheetShow();
  else if (paIndex == kSubPageMap)
    TabSheetMap().TabSheet_MapShow();
  else if (paIndex == kSubPageRoute)
    TabSheetRoute().Tabsheet_RouteShow();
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
  TabSheetRoute().FillDataPointListBoxes();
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
  TabSheetTrainsOnNet().ImportTimetable();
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
        TabSheetTrainsOnNet().LoadTrains(paFiles.File);
      } else {
        PageControl_Main->setCurrentIndex(kPageTrainsWithoutNet);
        TabSheetTrainsWithoutNet().LoadTrains(paFiles.File);
      }
      break;
    case TDroppedKind::RuleSet:
      PageControl_Main->setCurrentIndex(kPageConfigs);
      TabSheetConfigs().LoadConfig(paFiles.File);
      break;
    case TDroppedKind::Network:
      PageControl_Main->setCurrentIndex(kPageTrainsOnNet);
      PageControl_TrainsOnNet->setCurrentIndex(kSubPageMap);
      if (OpenTrafficNet(this, aState, {paFiles.File, paFiles.SegmentsFile, {}}))
        TabSheetMap().NetworkReplaced();
      break;
  }
}
