#include "mainwindow/Unit_TabSheetMap.h"

#include "widgets/Unit_Export.h"
#include "mainwindow/Unit_LoadNetCommand.h"
#include "mapview/Unit_MapImage.h"
#include "widgets/Unit_RadioGroup.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
constexpr int kWheelStep = 120;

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

QComboBox* NewDropDownList(const char* paObjectName, QWidget* paParent)
{
  auto* combo = new QComboBox(paParent);
  combo->setObjectName(paObjectName);
  combo->setMinimumContentsLength(18);
  return combo;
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
  auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
  open->setContext(Qt::WindowShortcut);
  connect(open, &QShortcut::activated, this, Guarded([this] { OpenSpeedButtonClick(); }));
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
  auto* select = NewSpeedButton("SelectMapSpeedButton", tr("Výběr"), "⬚", panel);
  auto* names = NewSpeedButton("DataPointsNamesSpeedButton", tr("Popisky bodů"), "Aa", panel);
  auto* trainLabel = new QLabel(tr("Aktuální vlak:"), panel);
  trainLabel->setObjectName("Label_ActualTrain_Map");
  ComboBox_Map_Trains = NewDropDownList("ComboBox_Map_Trains", panel);
  RadioGroup_RouteType_Map =
      new TRadioGroup("RadioGroup_RouteType_Map", tr("Trasa"), {tr("Nejkratší"), tr("Nejlevnější")}, 2, panel);
  Label_ActualConfig_Map = new QLabel(tr("Aktuální nastavení:"), panel);
  Label_ActualConfig_Map->setObjectName("Label_ActualConfig_Map");
  ComboBox_Map_Configs = NewDropDownList("ComboBox_Map_Configs", panel);

  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(4, 0, 4, 0);
  for (QWidget* widget : std::initializer_list<QWidget*>{open, saveImage, zoomOut, TrackBarZoom, zoomIn, select, names,
                                                         trainLabel, ComboBox_Map_Trains, RadioGroup_RouteType_Map,
                                                         Label_ActualConfig_Map, ComboBox_Map_Configs})
    layout->addWidget(widget);
  layout->addStretch();

  connect(open, &QToolButton::clicked, this, Guarded([this] { OpenSpeedButtonClick(); }));
  connect(saveVisible, &QAction::triggered, this, Guarded([this] { SaveImageClick(false); }));
  connect(saveWhole, &QAction::triggered, this, Guarded([this] { SaveImageClick(true); }));
  connect(zoomOut, &QToolButton::clicked, this, Guarded([this] { ZoomOutSpeedButtonClick(); }));
  connect(zoomIn, &QToolButton::clicked, this, Guarded([this] { ZoomInSpeedButtonClick(); }));
  connect(select, &QToolButton::clicked, this, Guarded([this] { SelectMapSpeedButtonClick(); }));
  connect(names, &QToolButton::clicked, this, Guarded([this] { DataPointsNamesSpeedButtonClick(); }));
  connect(TrackBarZoom, &QSlider::valueChanged, this,
          Guarded([this](int paPosition) { TrackBarZoomChange(paPosition); }));
  connect(ComboBox_Map_Trains, &QComboBox::activated, this, Guarded([this](int i) { ComboBox_Map_TrainsChange(i); }));
  connect(ComboBox_Map_Configs, &QComboBox::activated, this, Guarded([this](int i) { ComboBox_Map_ConfigsChange(i); }));
  RadioGroup_RouteType_Map->SetClickHandler([this] { RadioGroup_RouteType_MapClick(); });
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

void TTabSheetMap::ShowRouteType(const TRouteOnNet& paRoute)
{
  const bool isCheapest = paRoute.RouteType() == TRouteType::Cheapest;
  RadioGroup_RouteType_Map->SetItemIndex(isCheapest ? 1 : 0);
  Label_ActualConfig_Map->setVisible(isCheapest);
  ComboBox_Map_Configs->setVisible(isCheapest);
}

void TTabSheetMap::TabSheet_MapShow()
{
  ComboBox_Map_Trains->clear();
  for (const auto& train : aState.TrainsOnNet)
    ComboBox_Map_Trains->addItem(QString::fromStdString(train->Name()));
  ComboBox_Map_Trains->setCurrentIndex(aState.ActualTrainIndex);
  ComboBox_Map_Configs->clear();
  for (const auto& config : aState.Configs)
    ComboBox_Map_Configs->addItem(QString::fromStdString(config->Name()));
  ComboBox_Map_Configs->setCurrentIndex(aState.ActualConfigIndex);

  if (const TTrain* train = aState.ActualTrain(); train && train->RouteOnNetwork()) {
    RadioGroup_RouteType_Map->show();
    ShowRouteType(*train->RouteOnNetwork());
    aState.RecalculateActualTrain();
  } else {
    RadioGroup_RouteType_Map->hide();
    Label_ActualConfig_Map->hide();
    ComboBox_Map_Configs->hide();
  }
  aPaintBox->PaintMap(-1);
}

void TTabSheetMap::ComboBox_Map_TrainsChange(int paIndex)
{
  aState.ActualTrainIndex = paIndex;
  if (const TTrain* train = aState.ActualTrain())
    if (const TRouteOnNet* route = train->RouteOnNetwork())
      ShowRouteType(*route);
  aState.RecalculateActualTrain();
  RadioGroup_RouteType_Map->show();
  aPaintBox->PaintMap(-1);
}

void TTabSheetMap::ComboBox_Map_ConfigsChange(int paIndex)
{
  aState.ActualConfigIndex = paIndex;
  aState.RecalculateActualTrain();
  aPaintBox->PaintMap(-1);
}

void TTabSheetMap::RadioGroup_RouteType_MapClick()
{
  TTrain* train = aState.ActualTrain();
  TRouteOnNet* route = train ? train->RouteOnNetwork() : nullptr;
  if (!route)
    return;
  const bool isCheapest = RadioGroup_RouteType_Map->ItemIndex() == 1;
  route->SetRouteType(isCheapest ? TRouteType::Cheapest : TRouteType::Shortest);
  Label_ActualConfig_Map->setVisible(isCheapest);
  ComboBox_Map_Configs->setVisible(isCheapest);
  (isCheapest ? ComboBox_Map_Configs : ComboBox_Map_Trains)->setFocus();
  aState.RecalculateActualTrain();
  aPaintBox->PaintMap(-1);
}

void TTabSheetMap::MouseWheel(int paAngleDelta)
{
  // A notch is 120; finer wheels add up to notches.
  aWheelRest += paAngleDelta;
  for (; aWheelRest >= kWheelStep; aWheelRest -= kWheelStep)
    ZoomInSpeedButtonClick();
  for (; aWheelRest <= -kWheelStep; aWheelRest += kWheelStep)
    ZoomOutSpeedButtonClick();
}

bool TTabSheetMap::eventFilter(QObject* paWatched, QEvent* paEvent)
{
  // The wheel zooms wherever the mouse is in the window while the map is shown, and no
  // control (a combo box, the slider, the route type) turns with it.
  if (paEvent->type() == QEvent::Wheel && isVisible() && aPaintBox->IsMapLoaded()) {
    auto* widget = qobject_cast<QWidget*>(paWatched);
    if (widget && widget->window() == window()) {
      RunGuarded([&] { MouseWheel(static_cast<QWheelEvent*>(paEvent)->angleDelta().y()); });
      return true;
    }
  }
  return QWidget::eventFilter(paWatched, paEvent);
}
