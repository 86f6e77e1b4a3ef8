#include "mainwindow/Unit_TabSheetMap.h"

#include "widgets/Unit_Export.h"
#include "mainwindow/Unit_CurrentTrainBar.h"
#include "mainwindow/Unit_LoadNetCommand.h"
#include "mapview/Unit_MapImage.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {
constexpr int kWheelStep = 120;
const QKeySequence kFitKeys(Qt::CTRL | Qt::Key_0);

QToolButton* NewSpeedButton(const char* paObjectName, const QString& paHint, const QString& paText, QWidget* paParent)
{
  auto* button = new QToolButton(paParent);
  button->setObjectName(paObjectName);
  button->setToolTip(paHint);
  button->setText(paText);
  button->setAutoRaise(true);
  button->setFixedSize(34, 34);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QString ZoomHint(int paZoom) { return TTabSheetMap::tr("Zoom: %1x").arg(paZoom); }
}

TTabSheetMap::TTabSheetMap(TWorkingState& paState, TRouteCommands& paRouteCommands, QWidget* paParent)
    : QWidget(paParent), aState(paState), aRouteCommands(paRouteCommands)
{
  setObjectName("TabSheet_Map");
  aPaintBox = new TMapView(paState, paRouteCommands, this);
  aPaintBox->SetZoomRequestHandler([this](int paZoom, TMapPoint paCentre) { MapZoom(paZoom, paCentre); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(CreateIconPanel());
  layout->addWidget(aPaintBox, 1);

  // Only while this tab is shown: a hidden widget's shortcut does not fire.
  auto* fit = new QShortcut(kFitKeys, this);
  fit->setObjectName("Shortcut_WholeNetwork");
  fit->setContext(Qt::WindowShortcut);
  connect(fit, &QShortcut::activated, this, Guarded([this] { WholeNetworkSpeedButtonClick(); }));
  qApp->installEventFilter(this);
}

TTabSheetMap::~TTabSheetMap() { qApp->removeEventFilter(this); }

QWidget* TTabSheetMap::CreateIconPanel()
{
  auto* panel = new QWidget(this);
  panel->setObjectName("IconPanel");
  panel->setFixedHeight(40);
  QStyle* style = panel->style();
  auto* open = NewSpeedButton("OpenSpeedButton", tr("Načíst dopravní síť (Ctrl + O)"), QString(), panel);
  open->setIcon(style->standardIcon(QStyle::SP_DialogOpenButton));
  auto* saveImage = NewSpeedButton("SaveImageSpeedButton", tr("Uložit obrázek..."), QString(), panel);
  saveImage->setIcon(style->standardIcon(QStyle::SP_DialogSaveButton));
  auto* saveImageMenu = new QMenu(saveImage);
  saveImageMenu->setObjectName("SaveImageMenu");
  QAction* saveVisible = saveImageMenu->addAction(tr("Viditelný výřez..."));
  saveVisible->setObjectName("SaveVisibleImage");
  QAction* saveWhole = saveImageMenu->addAction(tr("Celá síť v tomto zvětšení..."));
  saveWhole->setObjectName("SaveWholeImage");
  saveImage->setMenu(saveImageMenu);
  saveImage->setPopupMode(QToolButton::InstantPopup);
  // The button that lowers the zoom level makes the picture smaller, and the other larger.
  auto* zoomOut = NewSpeedButton("ZoomOutSpeedButton", tr("Zmenšit zobrazení"), "−", panel);
  TrackBarZoom = new QSlider(Qt::Horizontal, panel);
  TrackBarZoom->setObjectName("TrackBarZoom");
  TrackBarZoom->setRange(kMinZoomLevel, kMaxZoomLevel);
  TrackBarZoom->setPageStep(1);
  TrackBarZoom->setValue(kMinZoomLevel);
  TrackBarZoom->setTickPosition(QSlider::TicksBelow);
  TrackBarZoom->setFixedWidth(160);
  TrackBarZoom->setFocusPolicy(Qt::NoFocus);
  TrackBarZoom->setEnabled(false);
  auto* zoomIn = NewSpeedButton("ZoomInSpeedButton", tr("Zvětšit zobrazení"), "+", panel);
  auto* whole = NewSpeedButton("WholeNetworkSpeedButton",
                               tr("Celá síť (%1)").arg(kFitKeys.toString(QKeySequence::NativeText)), "⤢", panel);
  auto* select = NewSpeedButton("SelectMapSpeedButton", tr("Výběr"), "⬚", panel);
  auto* names = NewSpeedButton("DataPointsNamesSpeedButton", tr("Popisky bodů"), "Aa", panel);
  // The map shows the route of a train on the network also before a network is loaded.
  aCurrentTrainBar = new TCurrentTrainBar(
      aState, "Map", 18,
      [this]() -> TRouteOnNet* {
        TTrain* train = aState.ActualTrain();
        return train ? train->RouteOnNetwork() : nullptr;
      },
      panel);
  aCurrentTrainBar->SetChangedHandler([this] { aPaintBox->PaintMap(-1); });

  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(4, 0, 4, 0);
  for (QWidget* widget : std::initializer_list<QWidget*>{open, saveImage, zoomOut, TrackBarZoom, zoomIn, whole, select,
                                                         names, aCurrentTrainBar})
    layout->addWidget(widget);
  layout->addStretch();

  connect(open, &QToolButton::clicked, this, Guarded([this] { OpenSpeedButtonClick(); }));
  connect(saveVisible, &QAction::triggered, this, Guarded([this] { SaveImageClick(false); }));
  connect(saveWhole, &QAction::triggered, this, Guarded([this] { SaveImageClick(true); }));
  connect(zoomOut, &QToolButton::clicked, this, Guarded([this] { ZoomOutSpeedButtonClick(); }));
  connect(zoomIn, &QToolButton::clicked, this, Guarded([this] { ZoomInSpeedButtonClick(); }));
  connect(whole, &QToolButton::clicked, this, Guarded([this] { WholeNetworkSpeedButtonClick(); }));
  connect(select, &QToolButton::clicked, this, Guarded([this] { SelectMapSpeedButtonClick(); }));
  connect(names, &QToolButton::clicked, this, Guarded([this] { DataPointsNamesSpeedButtonClick(); }));
  connect(TrackBarZoom, &QSlider::valueChanged, this,
          Guarded([this](int paPosition) { TrackBarZoomChange(paPosition); }));
  return panel;
}

void TTabSheetMap::SetTrackBarPosition(int paZoom)
{
  const QSignalBlocker detached(TrackBarZoom);
  TrackBarZoom->setValue(paZoom);
  TrackBarZoom->setToolTip(ZoomHint(paZoom));
}

void TTabSheetMap::MapZoom(int paNewZoom, TMapPoint paZoomCenter)
{
  aPaintBox->Zoom(paNewZoom, paZoomCenter);
  SetTrackBarPosition(paNewZoom);
}

void TTabSheetMap::OpenSpeedButtonClick()
{
  if (OpenTrafficNet(this, aState))
    NetworkReplaced();
}

void TTabSheetMap::SaveImageClick(bool paIsWholeMap)
{
  if (!aPaintBox->IsMapLoaded())
    return;
  const std::optional<QString> fileName =
      TFileDialog::GetSaveFileName(this, tr("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"), "png");
  if (!fileName)
    return;
  const std::optional<TMapImageFormat> format = MapImageFormatOf(*fileName);
  if (!format) {
    TMessageBox::ShowWarning(tr("Obrázek mapy lze uložit jen jako PNG (.png) nebo SVG (.svg)."));
    return;
  }
  TMapState map = aPaintBox->Map();
  QSize size = aPaintBox->size();
  if (paIsWholeMap) {
    map.MapOffset = {0, 0};
    size = QSize(map.BitmapWidth, map.BitmapHeight);
  }
  // An index of its own: the view goes on drawing with its one while the picture is drawn aside.
  const TMapSpatialIndex index(*aState.TrafficNet);
  const TMapScene scene = aPaintBox->Scene(index, map);
  try {
    RunAside(this, {"ProgressDialog_SaveMapImage", tr("Uložit obrázek"), tr("Ukládá se obrázek mapy...")},
             [&] { SaveMapImage(fileName->toStdString(), *format, scene, size); });
  } catch (const std::exception&) {
    // Nothing is passed on: the message says all, and the file is as it was.
    TMessageBox::ShowError(kSaveFailed);
  }
}

void TTabSheetMap::NetworkReplaced()
{
  if (!aState.TrafficNet) {
    aPaintBox->NetworkUnloaded();
    TrackBarZoom->setEnabled(false);
    return;
  }
  aPaintBox->NetworkLoaded();
  SetTrackBarPosition(kLoadZoomLevel);
  TrackBarZoom->setEnabled(true);
  if (aNetworkLoaded)
    aNetworkLoaded();
}

void TTabSheetMap::TrackBarZoomChange(int paPosition) { MapZoom(paPosition, aPaintBox->Centre()); }

void TTabSheetMap::ZoomInSpeedButtonClick()
{
  if (aPaintBox->IsMapLoaded() && aPaintBox->Map().MapZoomLevel < kMaxZoomLevel)
    MapZoom(aPaintBox->Map().MapZoomLevel + 1, aPaintBox->Centre());
}

void TTabSheetMap::ZoomOutSpeedButtonClick()
{
  if (aPaintBox->IsMapLoaded() && aPaintBox->Map().MapZoomLevel > kMinZoomLevel)
    MapZoom(aPaintBox->Map().MapZoomLevel - 1, aPaintBox->Centre());
}

void TTabSheetMap::WholeNetworkSpeedButtonClick()
{
  if (!aPaintBox->IsMapLoaded())
    return;
  aPaintBox->FitToView();
  SetTrackBarPosition(kLoadZoomLevel);
  aPaintBox->PaintMap(-1);
}

void TTabSheetMap::SelectMapSpeedButtonClick()
{
  if (aPaintBox->IsMapLoaded())
    aPaintBox->EnterSelectionMode();
}

void TTabSheetMap::DataPointsNamesSpeedButtonClick()
{
  if (!aPaintBox->IsMapLoaded())
    return;
  aPaintBox->SetNamesOfDataPointsShowed(!aPaintBox->IsNamesOfDataPointsShowed());
  aPaintBox->PaintMap(-1);
}

void TTabSheetMap::TabSheet_MapShow()
{
  aCurrentTrainBar->Refresh();
  aPaintBox->PaintMap(-1);
}

void TTabSheetMap::MouseWheel(int paAngleDelta, TMapPoint paCentre)
{
  // A notch is 120; finer wheels add up to notches.
  aWheelRest += paAngleDelta;
  const int zoom = aPaintBox->Map().MapZoomLevel;
  int newZoom = zoom;
  for (; aWheelRest >= kWheelStep; aWheelRest -= kWheelStep)
    newZoom = std::min(newZoom + 1, kMaxZoomLevel);
  for (; aWheelRest <= -kWheelStep; aWheelRest += kWheelStep)
    newZoom = std::max(newZoom - 1, kMinZoomLevel);
  if (newZoom != zoom)
    MapZoom(newZoom, paCentre);
}

bool TTabSheetMap::eventFilter(QObject* paWatched, QEvent* paEvent)
{
  // The wheel zooms wherever the mouse is in the window while the map is shown, and no
  // control (a combo box, the slider, the route type) turns with it.
  if (paEvent->type() == QEvent::Wheel && isVisible() && aPaintBox->IsMapLoaded()) {
    auto* widget = qobject_cast<QWidget*>(paWatched);
    if (widget && widget->window() == window()) {
      // Over the map about the place under the mouse, elsewhere about the map's centre.
      const auto* wheel = static_cast<QWheelEvent*>(paEvent);
      const QPoint at = aPaintBox->mapFromGlobal(wheel->globalPosition().toPoint());
      const TMapPoint centre = aPaintBox->rect().contains(at) ? TMapPoint{at.x(), at.y()} : aPaintBox->Centre();
      RunGuarded([&] { MouseWheel(wheel->angleDelta().y(), centre); });
      return true;
    }
  }
  return QWidget::eventFilter(paWatched, paEvent);
}
