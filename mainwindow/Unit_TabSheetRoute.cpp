#include "mainwindow/Unit_TabSheetRoute.h"

#include "dialogs/Unit_DialogParts.h"
#include "mainwindow/Unit_StringGrid.h"

#include "mainwindow/Unit_RadioGroup.h"
#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char* const kLengthNames[12] = {"LEE", "LED", "LE", "LCE", "LCD", "LC", "LRE", "LRD", "LR", "L_E", "L_D", "L"};
constexpr int kCompleteRouteColumnWidths[7] = {96, 264, 106, 277, 165, 160, 170};
const QStringList kCompleteRouteHeader = {"Číslo bodu z",  "Název bodu z",    "Číslo bodu do",  "Název bodu do",
                                          "Délka v km",    "Kategorie tratě", "Elektrifikováno"};

QString NumberText(const TDataPoint& paPoint)
{
  return QString::number(paPoint.Number()) + "-" + QString::asprintf("%.2d", static_cast<int>(paPoint.DistrictCode()));
}

QString Name(const TDataPoint& paPoint) { return QString::fromStdString(paPoint.Name()); }

QString NameFirstText(const TDataPoint& paPoint) { return Name(paPoint) + ", " + NumberText(paPoint); }

QString NumberFirstText(const TDataPoint& paPoint) { return NumberText(paPoint) + ", " + Name(paPoint); }

// Fills the list in the alphabetical order of Czech, ignoring case; each item carries the
// point's position in the network.
void FillSortedPointList(QListWidget& paList, const TTrafficNet& paNet, QString (*paText)(const TDataPoint&))
{
  struct TEntry
  {
    QString Text;
    int Index;
  };
  std::vector<TEntry> entries;
  entries.reserve(paNet.DataPoints().size());
  for (const auto& point : paNet.DataPoints())
    entries.push_back({paText(*point), point->IndexOfArray()});
  QCollator collator{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const TEntry& a, const TEntry& b) { return collator.compare(a.Text, b.Text) < 0; });
  for (const TEntry& entry : entries) {
    auto* item = new QListWidgetItem(entry.Text, &paList);
    item->setData(Qt::UserRole, entry.Index);
  }
}

QListWidget* NewList(const char* paObjectName, QWidget* paParent)
{
  auto* list = new QListWidget(paParent);
  list->setObjectName(paObjectName);
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

QComboBox* NewDropDownList(const char* paObjectName, QWidget* paParent)
{
  auto* combo = new QComboBox(paParent);
  combo->setObjectName(paObjectName);
  combo->setEditable(false);
  combo->setMinimumContentsLength(20);
  return combo;
}

void SetCell(QTableWidget& paGrid, int paRow, int paColumn, const QString& paText, bool paIsBold)
{
  auto* item = new QTableWidgetItem(paText);
  if (paIsBold) {
    QFont font = paGrid.font();
    font.setBold(true);
    item->setFont(font);
  }
  paGrid.setItem(paRow, paColumn, item);
}
}

TTabSheetRoute::TTabSheetRoute(TWorkingState& paState, QWidget* paParent)
    : QWidget(paParent), aState(paState), aRouteCommands(paState)
{
  setObjectName("Tabsheet_Route");
  setFont(PixelFont(14));
  aRouteCommands.SetChangedHandler([this] { FillRouteListBoxes(); });

  auto* middle = new QHBoxLayout;
  middle->addWidget(CreatePointsPanel(), 1);
  middle->addWidget(CreateLengthsPanel());
  CreateCompleteRouteGrid();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CreateTopRow());
  layout->addLayout(middle, 3);
  layout->addWidget(StringGrid_CompleteRoute, 2);
  FillRouteListBoxes();
}

QWidget* TTabSheetRoute::CreateTopRow()
{
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* trainLabel = new QLabel("Aktuální vlak:", row);
  trainLabel->setObjectName("Label_ActualTrain_Route");
  ComboBox_Route_Trains = NewDropDownList("ComboBox_Route_Trains", row);
  RadioGroup_RouteType_Route = new TRadioGroup("RadioGroup_RouteType_Route", "Trasa", {"Nejkratší", "Nejlevnější"}, 2, row);
  Label_ActualConfig_Route = new QLabel("Aktuální nastavení:", row);
  Label_ActualConfig_Route->setObjectName("Label_ActualConfig_Route");
  ComboBox_Route_Configs = NewDropDownList("ComboBox_Route_Configs", row);
  for (QWidget* widget : std::initializer_list<QWidget*>{trainLabel, ComboBox_Route_Trains, RadioGroup_RouteType_Route,
                                                         Label_ActualConfig_Route, ComboBox_Route_Configs})
    layout->addWidget(widget);
  layout->addStretch();

  connect(ComboBox_Route_Trains, &QComboBox::activated, this,
          Guarded([this](int i) { ComboBox_Route_TrainsChange(i); }));
  connect(ComboBox_Route_Configs, &QComboBox::activated, this,
          Guarded([this](int i) { ComboBox_Route_ConfigsChange(i); }));
  RadioGroup_RouteType_Route->SetClickHandler([this] { RadioGroup_RouteType_RouteClick(); });
  return row;
}

QWidget* TTabSheetRoute::CreatePointsPanel()
{
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel_Route");
  panel->setFont(PixelFont(12));
  RG_sort = new TRadioGroup("RG_sort", "Body řadit podle:", {"jména", "čísla z SR70"}, 2, panel);
  RG_sort->SetClickHandler([this] { RG_sortClick(); });
  ListBox_Name = NewList("ListBox_Name", panel);
  ListBox_Number = NewList("ListBox_Number", panel);
  ListBox_Number->hide();
  ListBox_UserDefinedRoute = NewList("ListBox_UserDefinedRoute", panel);
  ListBox_UserDefinedRoute->installEventFilter(this);

  auto* points = new QVBoxLayout;
  points->addWidget(RG_sort);
  points->addWidget(ListBox_Name, 1);
  points->addWidget(ListBox_Number, 1);

  struct TButton
  {
    const char* ObjectName;
    const char* Caption;
    void (TTabSheetRoute::*Click)();
  };
  const TButton buttons[] = {{"Button_AddFirst", "Přidat jako výchozí", &TTabSheetRoute::Button_AddFirstClick},
                             {"Button_AddLast", "Přidat jako koncový", &TTabSheetRoute::Button_AddLastClick},
                             {"Button_AddBefore", "Přidat před", &TTabSheetRoute::Button_AddBeforeClick},
                             {"Button_AddAfter", "Přidat za", &TTabSheetRoute::Button_AddAfterClick},
                             {"Button_Delete", "Odebrat", &TTabSheetRoute::Button_DeleteClick},
                             {"Button_Replace", "Nahradit", &TTabSheetRoute::Button_ReplaceClick},
                             {"Button_MoveUp", "Posunout nahoru", &TTabSheetRoute::Button_MoveUpClick},
                             {"Button_MoveDown", "Posunout dolů", &TTabSheetRoute::Button_MoveDownClick}};
  auto* commands = new QVBoxLayout;
  commands->addStretch();
  for (const TButton& button : buttons) {
    auto* widget = new QPushButton(button.Caption, panel);
    widget->setObjectName(button.ObjectName);
    connect(widget, &QPushButton::clicked, this, Guarded([this, click = button.Click] { (this->*click)(); }));
    commands->addWidget(widget);
  }
  commands->addStretch();

  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(points, 1);
  layout->addLayout(commands);
  layout->addWidget(ListBox_UserDefinedRoute, 1);
  return panel;
}

QWidget* TTabSheetRoute::CreateLengthsPanel()
{
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel_Lengths");
  panel->setFont(PixelFont(12));
  auto* layout = new QGridLayout(panel);
  const char* columnHeadings[] = {"Elektrifikované:", "Neelektrifikované:", "Celkem:"};
  const char* rowHeadings[] = {"Evropské tratě:", "Celostátní tratě:", "Regionální tratě:", "Celkem:"};
  for (int column = 0; column < 3; ++column)
    layout->addWidget(new QLabel(columnHeadings[column], panel), 0, 1 + 2 * column, 1, 2);
  for (int row = 0; row < 4; ++row) {
    layout->addWidget(new QLabel(rowHeadings[row], panel), 1 + row, 0);
    for (int column = 0; column < 3; ++column) {
      const int index = 3 * row + column;
      const QString name = kLengthNames[index];
      layout->addWidget(new QLabel(name + ":", panel), 1 + row, 1 + 2 * column);
      auto* edit = new QLineEdit(panel);
      edit->setObjectName("Edit_" + name);
      edit->setToolTip(name);
      edit->setReadOnly(true);
      edit->setEnabled(false);
      edit->setFocusPolicy(Qt::NoFocus);
      edit->setFixedWidth(90);
      layout->addWidget(edit, 1 + row, 2 + 2 * column);
      aLengthEdits[index] = edit;
    }
  }
  layout->setRowStretch(5, 1);
  return panel;
}

void TTabSheetRoute::CreateCompleteRouteGrid()
{
  StringGrid_CompleteRoute = CreateStringGrid(this, "StringGrid_CompleteRoute", kCompleteRouteColumnWidths);
  StringGrid_CompleteRoute->setHorizontalHeaderLabels(kCompleteRouteHeader);
  WidenColumnsToTexts(*StringGrid_CompleteRoute);
}

void TTabSheetRoute::Tabsheet_RouteShow()
{
  ComboBox_Route_Trains->clear();
  for (const auto& train : aState.TrainsOnNet)
    ComboBox_Route_Trains->addItem(QString::fromStdString(train->Name()));
  ComboBox_Route_Trains->setCurrentIndex(aState.ActualTrainIndex);
  ComboBox_Route_Configs->clear();
  for (const auto& config : aState.Configs)
    ComboBox_Route_Configs->addItem(QString::fromStdString(config->Name()));
  ComboBox_Route_Configs->setCurrentIndex(aState.ActualConfigIndex);

  if (const TRouteOnNet* route = aRouteCommands.ActualRoute()) {
    RadioGroup_RouteType_Route->show();
    ShowRouteType(*route);
    aState.RecalculateActualTrain();
  } else {
    RadioGroup_RouteType_Route->hide();
    Label_ActualConfig_Route->hide();
    ComboBox_Route_Configs->hide();
  }
  FillRouteListBoxes();
}

void TTabSheetRoute::ShowRouteType(const TRouteOnNet& paRoute)
{
  const bool isCheapest = paRoute.RouteType() == TRouteType::Cheapest;
  RadioGroup_RouteType_Route->SetItemIndex(isCheapest ? 1 : 0);
  Label_ActualConfig_Route->setVisible(isCheapest);
  ComboBox_Route_Configs->setVisible(isCheapest);
}

void TTabSheetRoute::FillDataPointListBoxes()
{
  ListBox_Name->clear();
  ListBox_Number->clear();
  if (!aState.TrafficNet)
    return;
  FillSortedPointList(*ListBox_Name, *aState.TrafficNet, NameFirstText);
  FillSortedPointList(*ListBox_Number, *aState.TrafficNet, NumberFirstText);
}

void TTabSheetRoute::FillRouteListBoxes()
{
  ListBox_UserDefinedRoute->clear();
  const TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (!route) {
    StringGrid_CompleteRoute->clearContents();
    StringGrid_CompleteRoute->setRowCount(1);
    FillLengths(nullptr);
    return;
  }
  if (route->UserDefinedDataPointsOfRoute().empty()) {
    ListBox_Name->clearSelection();
    ListBox_Number->clearSelection();
  }
  for (const TDataPoint* point : route->UserDefinedDataPointsOfRoute())
    ListBox_UserDefinedRoute->addItem(NameFirstText(*point));
  FillCompleteRouteGrid(*route);
  FillLengths(route);
}

void TTabSheetRoute::FillCompleteRouteGrid(const TRouteOnNet& paRoute)
{
  QTableWidget& grid = *StringGrid_CompleteRoute;
  const auto& segments = paRoute.CompleteRouteOfSegments();
  const auto& points = paRoute.CompleteRouteOfPoints();
  const auto& isUserDefined = paRoute.IndexesOfUserDefinedPoints();
  grid.clearContents();
  grid.setRowCount(static_cast<int>(segments.size()) + 1);
  if (paRoute.UserDefinedDataPointsOfRoute().size() <= 1)
    return;
  grid.clearSelection();
  grid.setCurrentCell(-1, -1);
  for (std::size_t r = 0; r < segments.size(); ++r) {
    const TDataSegment& segment = *segments[r];
    // One segment a step: it is shown in the direction of travel, whichever way it is stored.
    const bool isForward = points[r] == segment.DataPoint1();
    const TDataPoint& from = *(isForward ? segment.DataPoint1() : segment.DataPoint2());
    const TDataPoint& to = *(isForward ? segment.DataPoint2() : segment.DataPoint1());
    const bool isFromUserDefined = isUserDefined[r];
    const bool isToUserDefined = isUserDefined[r + 1];
    const int row = static_cast<int>(r);
    SetCell(grid, row, 0, NumberText(from), isFromUserDefined);
    SetCell(grid, row, 1, Name(from), isFromUserDefined);
    SetCell(grid, row, 2, NumberText(to), isToUserDefined);
    SetCell(grid, row, 3, Name(to), isToUserDefined);
    SetCell(grid, row, 4, QString::fromStdString(FormatGeneral(segment.Length(), aState.Settings)), false);
    SetCell(grid, row, 5, QString(QChar(segment.Category())), false);
    SetCell(grid, row, 6, segment.Electrification() ? "A" : "N", false);
  }
  WidenColumnsToTexts(grid);
}

void TTabSheetRoute::FillLengths(const TRouteOnNet* paRoute)
{
  if (!paRoute) {
    for (QLineEdit* edit : aLengthEdits)
      edit->clear();
    return;
  }
  const TRouteFigures f = paRoute->Figures();
  // The sums of the last row add the basic figures in this order.
  const double values[12] = {f.LEE, f.LED, f.LE,  f.LCE, f.LCD, f.LC, f.LRE, f.LRD, f.LR, f.LEE + f.LCE + f.LRE,
                             f.LED + f.LCD + f.LRD, f.LEE + f.LCE + f.LRE + f.LED + f.LCD + f.LRD};
  for (std::size_t i = 0; i < aLengthEdits.size(); ++i)
    aLengthEdits[i]->setText(QString::fromStdString(FormatGeneral(values[i], aState.Settings)));
}

void TTabSheetRoute::RG_sortClick()
{
  const bool isByName = RG_sort->ItemIndex() == 0;
  ListBox_Name->setVisible(isByName);
  ListBox_Number->setVisible(!isByName);
}

void TTabSheetRoute::ComboBox_Route_TrainsChange(int paIndex)
{
  aState.ActualTrainIndex = paIndex;
  if (const TRouteOnNet* route = aRouteCommands.ActualRoute())
    ShowRouteType(*route);
  aState.RecalculateActualTrain();
  RadioGroup_RouteType_Route->show();
  FillRouteListBoxes();
}

void TTabSheetRoute::ComboBox_Route_ConfigsChange(int paIndex)
{
  aState.ActualConfigIndex = paIndex;
  aState.RecalculateActualTrain();
  FillRouteListBoxes();
}

void TTabSheetRoute::RadioGroup_RouteType_RouteClick()
{
  TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (!route)
    return;
  const bool isCheapest = RadioGroup_RouteType_Route->ItemIndex() == 1;
  route->SetRouteType(isCheapest ? TRouteType::Cheapest : TRouteType::Shortest);
  Label_ActualConfig_Route->setVisible(isCheapest);
  ComboBox_Route_Configs->setVisible(isCheapest);
  (isCheapest ? ComboBox_Route_Configs : ComboBox_Route_Trains)->setFocus();
  aState.RecalculateActualTrain();
  FillRouteListBoxes();
}

std::optional<int> TTabSheetRoute::GetSelectedPointNumber() const
{
  auto selected = [](const QListWidget& paList) -> std::optional<int> {
    const QList<QListWidgetItem*> items = paList.selectedItems();
    if (items.isEmpty())
      return std::nullopt;
    return items.front()->data(Qt::UserRole).toInt();
  };
  if (!ListBox_Name->isHidden())
    if (std::optional<int> index = selected(*ListBox_Name))
      return index;
  return selected(*ListBox_Number);
}

int TTabSheetRoute::SelectedRoutePosition() const
{
  const QList<QListWidgetItem*> items = ListBox_UserDefinedRoute->selectedItems();
  return items.isEmpty() ? -1 : ListBox_UserDefinedRoute->row(items.front());
}

void TTabSheetRoute::Button_AddFirstClick()
{
  const std::optional<int> index = GetSelectedPointNumber();
  TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (!index || !route)
    return;
  const TDataPoint* point = aRouteCommands.NetPoint(*index);
  if (route->PutsPointTwiceInARow(TRouteEdit::AddFirst, 0, point)) {
    TMessageBox::ShowWarning(kPointTwiceInARow);
    return;
  }
  aRouteCommands.Conclude(route->SetFirstDataPointOfRoute(*aState.TrafficNet, point));
}

void TTabSheetRoute::Button_AddLastClick()
{
  if (const std::optional<int> index = GetSelectedPointNumber())
    aRouteCommands.Route_AddLastDataPoint(*index);
}

void TTabSheetRoute::Button_AddBeforeClick()
{
  const std::optional<int> index = GetSelectedPointNumber();
  const int position = SelectedRoutePosition();
  const TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (index && route && position >= 0)
    aRouteCommands.Route_AddBeforeDataPoint(*index, position);
}

void TTabSheetRoute::Button_AddAfterClick()
{
  const std::optional<int> index = GetSelectedPointNumber();
  const int position = SelectedRoutePosition();
  TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (!index || !route || position < 0)
    return;
  const TDataPoint* point = aRouteCommands.NetPoint(*index);
  if (route->PutsPointTwiceInARow(TRouteEdit::AddAfter, position, point)) {
    TMessageBox::ShowWarning(kPointTwiceInARow);
    return;
  }
  aRouteCommands.Conclude(route->AddAfter(*aState.TrafficNet, point, position));
}

void TTabSheetRoute::Button_DeleteClick()
{
  const int position = SelectedRoutePosition();
  TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (!route || position < 0)
    return;
  route->Remove(*aState.TrafficNet, position);
  aRouteCommands.Changed();
}

void TTabSheetRoute::Button_ReplaceClick()
{
  const std::optional<int> index = GetSelectedPointNumber();
  const int position = SelectedRoutePosition();
  const TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (!index || !route || position < 0)
    return;
  if (route->UserDefinedDataPointsOfRoute()[position] != aRouteCommands.NetPoint(*index))
    aRouteCommands.Route_ReplaceDataPoint(*index, position);
}

void TTabSheetRoute::Button_MoveUpClick()
{
  const int s = SelectedRoutePosition();
  TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (!route || s < 1)
    return;
  if (route->PutsPointTwiceInARow(TRouteEdit::MoveBackward, s, nullptr)) {
    TMessageBox::ShowWarning(kPointTwiceInARow);
    return;
  }
  route->MoveBackward(*aState.TrafficNet, s);
  FillRouteListBoxes();
  ListBox_UserDefinedRoute->setCurrentRow(s - 1);
}

void TTabSheetRoute::Button_MoveDownClick()
{
  const int s = SelectedRoutePosition();
  TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (!route || s < 0)
    return;
  if (s + 1 >= static_cast<int>(route->UserDefinedDataPointsOfRoute().size()))
    return;
  if (route->PutsPointTwiceInARow(TRouteEdit::MoveForward, s, nullptr)) {
    TMessageBox::ShowWarning(kPointTwiceInARow);
    return;
  }
  route->MoveForward(*aState.TrafficNet, s);
  FillRouteListBoxes();
  ListBox_UserDefinedRoute->setCurrentRow(s + 1);
}

bool TTabSheetRoute::eventFilter(QObject* paWatched, QEvent* paEvent)
{
  if (paWatched == ListBox_UserDefinedRoute && paEvent->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(paEvent)->key() == Qt::Key_Delete) {
    RunGuarded([this] { Button_DeleteClick(); });
    return true;
  }
  return QWidget::eventFilter(paWatched, paEvent);
}
