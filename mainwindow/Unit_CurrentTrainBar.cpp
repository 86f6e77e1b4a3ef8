#include "mainwindow/Unit_CurrentTrainBar.h"

#include "platform/qt/Unit_GuardedHandler.h"
#include "trains/Unit_TRouteOnNet.h"
#include "widgets/Unit_RadioGroup.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {
QComboBox* NewDropDownList(const QString& paObjectName, int paWidth, QWidget* paParent)
{
  auto* combo = new QComboBox(paParent);
  combo->setObjectName(paObjectName);
  combo->setMinimumContentsLength(paWidth);
  return combo;
}
}

TCurrentTrainBar::TCurrentTrainBar(TWorkingState& paState, const QString& paPlace, int paListWidth,
                                   std::function<TRouteOnNet*()> paActualRoute, QWidget* paParent)
    : QWidget(paParent), aState(paState), aActualRoute(std::move(paActualRoute))
{
  setObjectName("CurrentTrainBar_" + paPlace);
  auto* trainLabel = new QLabel(tr("Aktuální vlak:"), this);
  trainLabel->setObjectName("Label_ActualTrain_" + paPlace);
  aTrains = NewDropDownList("ComboBox_" + paPlace + "_Trains", paListWidth, this);
  aRouteType =
      new TRadioGroup("RadioGroup_RouteType_" + paPlace, tr("Trasa"), {tr("Nejkratší"), tr("Nejlevnější")}, 2, this);
  aConfigLabel = new QLabel(tr("Aktuální nastavení:"), this);
  aConfigLabel->setObjectName("Label_ActualConfig_" + paPlace);
  aConfigs = NewDropDownList("ComboBox_" + paPlace + "_Configs", paListWidth, this);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* widget : std::initializer_list<QWidget*>{trainLabel, aTrains, aRouteType, aConfigLabel, aConfigs})
    layout->addWidget(widget);

  connect(aTrains, &QComboBox::activated, this, Guarded([this](int i) { ComboBox_TrainsChange(i); }));
  connect(aConfigs, &QComboBox::activated, this, Guarded([this](int i) { ComboBox_ConfigsChange(i); }));
  aRouteType->SetClickHandler([this] { RadioGroup_RouteTypeClick(); });
}

void TCurrentTrainBar::Refresh()
{
  aTrains->clear();
  for (const auto& train : aState.TrainsOnNet)
    aTrains->addItem(QString::fromStdString(train->Name()));
  aTrains->setCurrentIndex(aState.ActualTrainIndex);
  aConfigs->clear();
  for (const auto& config : aState.Configs)
    aConfigs->addItem(QString::fromStdString(config->Name()));
  aConfigs->setCurrentIndex(aState.ActualConfigIndex);

  if (const TRouteOnNet* route = aActualRoute()) {
    aRouteType->show();
    ShowRouteType(*route);
    aState.RecalculateActualTrain();
  } else {
    aRouteType->hide();
    ShowConfigChoice(false);
  }
}

void TCurrentTrainBar::ShowRouteType(const TRouteOnNet& paRoute)
{
  const bool isCheapest = paRoute.RouteType() == TRouteType::Cheapest;
  aRouteType->SetItemIndex(isCheapest ? 1 : 0);
  ShowConfigChoice(isCheapest);
}

void TCurrentTrainBar::ShowConfigChoice(bool paIsShown)
{
  aConfigLabel->setVisible(paIsShown);
  aConfigs->setVisible(paIsShown);
}

void TCurrentTrainBar::Changed()
{
  if (aChanged)
    aChanged();
}

void TCurrentTrainBar::ComboBox_TrainsChange(int paIndex)
{
  aState.ActualTrainIndex = paIndex;
  if (const TRouteOnNet* route = aActualRoute())
    ShowRouteType(*route);
  aState.RecalculateActualTrain();
  aRouteType->show();
  Changed();
}

void TCurrentTrainBar::ComboBox_ConfigsChange(int paIndex)
{
  aState.ActualConfigIndex = paIndex;
  aState.RecalculateActualTrain();
  Changed();
}

void TCurrentTrainBar::RadioGroup_RouteTypeClick()
{
  TRouteOnNet* route = aActualRoute();
  if (!route)
    return;
  const bool isCheapest = aRouteType->ItemIndex() == 1;
  aState.NoteActualTrainToBeEdited();
  route->SetRouteType(isCheapest ? TRouteType::Cheapest : TRouteType::Shortest);
  aState.NoteChanged();
  ShowConfigChoice(isCheapest);
  (isCheapest ? aConfigs : aTrains)->setFocus();
  aState.RecalculateActualTrain();
  Changed();
}
