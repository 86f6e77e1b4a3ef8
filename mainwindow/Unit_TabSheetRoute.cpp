/*
 * Builds and serves the tab where a train's route is put together from network points and its
 * segments, lengths and charges are shown. Button clicks, check marks and keys become edits of the
 * route, made through aRouteCommands or on the route it hands out. After an edit of the points,
 * its changed handler runs FillRouteListBoxes, which rebuilds the route list, both grids and the
 * length fields from the working state. A change of a stop takes a shorter path through SetStopAt
 * and refreshes the charges alone. The two lists of network points are filled separately, by
 * FillDataPointListBoxes.
 */
#include "mainwindow/Unit_TabSheetRoute.h"

#include "dialogs/Unit_DialogParts.h"
#include "mainwindow/Unit_CurrentTrainBar.h"
#include "mainwindow/Unit_LoadNetCommand.h"
#include "widgets/Unit_StringGrid.h"

#include "widgets/Unit_RadioGroup.h"
#include "report/Unit_ReportCommands.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "trains/Unit_RoutePoints.h"
#include "platform/Unit_Notice.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_SegmentBreakdown.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainCharge.h"

#include <QCollator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <thread>

#include <algorithm>
#include <optional>
#include <set>

namespace {
// The order is row by row as CreateLengthsPanel lays the fields out, three to a row, and
// FillLengths writes the figures by the same index. Moving a name here without the others would
// put a figure under the wrong label.
const char* const kLengthNames[12] = {"LEE", "LED", "LE", "LCE", "LCD", "LC", "LRE", "LRD", "LR", "L_E", "L_D", "L"};
// One width for each heading of kCompleteRouteHeader, in the same order; SetSegmentCells writes
// its cells by these column numbers, 0 to 6.
constexpr int kCompleteRouteColumnWidths[7] = {96, 264, 106, 277, 165, 160, 170};
const char* const kCompleteRouteHeader[] = {
    QT_TRANSLATE_NOOP("TTabSheetRoute", "Číslo bodu z"),   QT_TRANSLATE_NOOP("TTabSheetRoute", "Název bodu z"),
    QT_TRANSLATE_NOOP("TTabSheetRoute", "Číslo bodu do"),  QT_TRANSLATE_NOOP("TTabSheetRoute", "Název bodu do"),
    QT_TRANSLATE_NOOP("TTabSheetRoute", "Délka v km"),     QT_TRANSLATE_NOOP("TTabSheetRoute", "Kategorie tratě"),
    QT_TRANSLATE_NOOP("TTabSheetRoute", "Elektrifikováno")};
// The complete route's columns and the charge.
constexpr int kSegmentChargesColumnWidths[8] = {96, 264, 106, 277, 165, 160, 170, 220};
// The column right after the seven that SetSegmentCells fills, so both grids can share that
// function and only this one is added to.
constexpr int kSegmentChargeColumn = 7;

// The headings are translated at each call, since the table holds only the source texts marked for
// translation. The charges grid appends its own heading to the returned list.
QStringList CompleteRouteHeader()
{
  QStringList header;
  for (const char* heading : kCompleteRouteHeader)
    header.append(QCoreApplication::translate("TTabSheetRoute", heading));
  return header;
}

// NUMBER-DISTRICT, with "#k" where several points share the key, so that it names one point.
QString NumberText(const TNetworkPoints& paPoints, const TDataPoint& paPoint)
{
  return QString::fromStdString(paPoints.ReferenceTo(paPoint));
}

QString Name(const TDataPoint& paPoint) { return QString::fromStdString(std::string(paPoint.Name())); }

// Together with NumberFirstText this has the signature SortedPoints takes as its paText: the part
// that comes first in the text decides the order of the list.
QString NameFirstText(const TNetworkPoints& paPoints, const TDataPoint& paPoint)
{
  return Name(paPoint) + ", " + NumberText(paPoints, paPoint);
}

QString NumberFirstText(const TNetworkPoints& paPoints, const TDataPoint& paPoint)
{
  return NumberText(paPoints, paPoint) + ", " + Name(paPoint);
}

// Holds the item's SearchForm next to Qt::UserRole, which holds the point's index in the network.
// Keeping it ready spares normalizing each text again at every keystroke in the search field.
constexpr int kSearchRole = Qt::UserRole + 1;

// The text as a search compares it: without accents and case.
QString SearchForm(const QString& paText)
{
  // Form D splits an accented letter into the base letter and a combining mark, and the loop then
  // drops the marks. \"Plzeň\" becomes \"Plzen\" plus a caron, then \"Plzen\", and after case
  // folding \"plzen\".
  const QString decomposed = paText.normalized(QString::NormalizationForm_D);
  QString plain;
  plain.reserve(decomposed.size());
  for (const QChar c : decomposed)
    if (c.category() != QChar::Mark_NonSpacing)
      plain.append(c);
  return plain.toCaseFolded();
}

// A point list's texts in the alphabetical order of Czech, ignoring case, with each
// point's position in the network and its text as a search compares it. Sorted by the
// texts' collation keys, aside from the window: a network of a million points sorts in
// seconds, not minutes.
struct TSortedPoints
{
  // The lists run in parallel: entry i of Texts, SearchForms and Indexes belongs to the same
  // point, and FillPointList relies on their equal length.
  QStringList Texts, SearchForms;
  std::vector<int> Indexes;
};

// Two calls run at the same time in FillDataPointListBoxes, so the collator and the entries are
// local to each call, and only paPoints is shared, for reading. No widget may be touched here.
TSortedPoints SortedPoints(const TNetworkPoints& paPoints, QString (*paText)(const TNetworkPoints&, const TDataPoint&))
{
  const TTrafficNet& net = paPoints.Net();
  QCollator collator{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  struct TEntry
  {
    QString Text;
    QCollatorSortKey Key;
    int Index;
  };
  // A key is computed once for each point and then compared many times, which is cheaper than
  // having the collator analyse both texts at every comparison.
  std::vector<TEntry> entries;
  entries.reserve(net.DataPoints().size());
  for (const auto& point : net.DataPoints()) {
    QString text = paText(paPoints, point);
    QCollatorSortKey key = collator.sortKey(text);
    // The position in the network is stored with the text because sorting breaks the link between
    // a row and its point.
    entries.push_back({std::move(text), std::move(key), point.IndexOfArray()});
  }
  // Stable, so points whose texts collate as equal, for example those differing only in case, keep
  // their order in the network.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TEntry& a, const TEntry& b) { return a.Key.compare(b.Key) < 0; });
  TSortedPoints sorted;
  sorted.Texts.reserve(static_cast<qsizetype>(entries.size()));
  sorted.SearchForms.reserve(static_cast<qsizetype>(entries.size()));
  sorted.Indexes.reserve(entries.size());
  for (const TEntry& entry : entries) {
    sorted.SearchForms.append(SearchForm(entry.Text));
    sorted.Texts.append(entry.Text);
    sorted.Indexes.push_back(entry.Index);
  }
  return sorted;
}

// Puts the items in at once, their data set before anyone looks.
void FillPointList(QListWidget& paList, const TSortedPoints& paSorted)
{
  // Items already in the list shift the rows of the new ones: with 5 present, entry 0 of paSorted
  // becomes row 5.
  const int first = paList.count();
  paList.addItems(paSorted.Texts);
  // Each setData would otherwise make the model announce a change, twice for every point. The
  // blocker comes after addItems, because the view has to hear of the inserted rows.
  const QSignalBlocker quiet(paList.model());
  for (qsizetype i = 0; i < paSorted.Texts.size(); ++i) {
    QListWidgetItem* item = paList.item(first + static_cast<int>(i));
    item->setData(Qt::UserRole, paSorted.Indexes[static_cast<std::size_t>(i)]);
    item->setData(kSearchRole, paSorted.SearchForms[i]);
  }
}

// Shows the items that hold paQuery; the current item is the first shown unless it is.
void FilterPointList(QListWidget& paList, const QString& paQuery)
{
  QListWidgetItem* first = nullptr;
  for (int i = 0; i < paList.count(); ++i) {
    QListWidgetItem* item = paList.item(i);
    // paQuery must have gone through SearchForm as the stored text has, otherwise an accent or a
    // capital would prevent a match. An empty query is contained in every text and so shows the
    // whole list.
    const bool isShown = item->data(kSearchRole).toString().contains(paQuery);
    // Equal values mean that the item's state is the opposite of the wanted one. Items already
    // right are left alone, which saves the view work on a long list.
    if (item->isHidden() == isShown)
      item->setHidden(!isShown);
    if (isShown && !first)
      first = item;
  }
  QListWidgetItem* current = paList.currentItem();
  // With a query, a missing or hidden current item gives way to the first match, so the add
  // buttons can be used straight after typing. An empty query leaves the current item as it is.
  if (!paQuery.isEmpty() && first && (!current || current->isHidden()))
    paList.setCurrentItem(first);
}

// A position past the end of the stored flags counts as a stop: with flags for 2 points, position
// 2 gives true. Code that reads a stop should come through here rather than index the flags
// directly.
bool IsStopAt(const TRouteOnNet& paRoute, int paPosition)
{
  const std::vector<bool>& stops = paRoute.StopsAtUserPoints();
  return static_cast<std::size_t>(paPosition) >= stops.size() || stops[static_cast<std::size_t>(paPosition)];
}

// Uniform item sizes let the view measure one item instead of all, which matters for lists as long
// as the network. Single selection is what the readers of the selection count on when they take
// the first selected item.
QListWidget* NewList(const char* paObjectName, QWidget* paParent)
{
  auto* list = new QListWidget(paParent);
  list->setObjectName(paObjectName);
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

// The grid takes ownership of the new item and deletes the one it replaces, so a cell can be
// written again without clearing it first.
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

// The segment in its row, in the direction of travel whichever way it is stored, its
// user-defined ends in bold.
void SetSegmentCells(QTableWidget& paGrid, int paRow, const TTravelledSegment& paSegment, const TRouteOnNet& paRoute,
                     const TNetworkPoints& paPoints, const TFormatSettings& paSettings)
{
  const TDataSegment& segment = *paSegment.Segment;
  // Step counts the steps of the route, and step n leads from route point n to route point n + 1.
  // The flags are indexed by route point, so the segment's two ends are found at Step and Step +
  // 1.
  const bool isFromUserDefined = paRoute.IndexesOfUserDefinedPoints()[paSegment.Step];
  const bool isToUserDefined = paRoute.IndexesOfUserDefinedPoints()[paSegment.Step + 1];
  SetCell(paGrid, paRow, 0, NumberText(paPoints, *paSegment.From), isFromUserDefined);
  SetCell(paGrid, paRow, 1, Name(*paSegment.From), isFromUserDefined);
  SetCell(paGrid, paRow, 2, NumberText(paPoints, *paSegment.To), isToUserDefined);
  SetCell(paGrid, paRow, 3, Name(*paSegment.To), isToUserDefined);
  SetCell(paGrid, paRow, 4, QString::fromStdString(FormatGeneral(segment.Length(), paSettings)), false);
  SetCell(paGrid, paRow, 5, QString(QChar(segment.Category())), false);
  const QString electrified = segment.Electrification()
                                  ? QCoreApplication::translate("TTabSheetRoute", "A", "electrified")
                                  : QCoreApplication::translate("TTabSheetRoute", "N", "not electrified");
  SetCell(paGrid, paRow, 6, electrified, false);
}

// The segments' charges and the route's own; either none where its evaluation failed.
struct TRouteCharges
{
  std::vector<TSegmentCharge> Segments;
  TTrainCharge Total;
  bool IsFailed = false;
};

// The segments and the total are evaluated separately, so one may be there without the other. If
// the breakdown throws, Segments stays empty while Total may still hold a value, and IsFailed is
// set all the same.
TRouteCharges ChargesOf(const TTrain& paTrain, const TConfig& paConfig)
{
  TRouteCharges charges;
  // Without an expression there is nothing to evaluate; the result has no segments and a total
  // without a value, which the grid shows as not computable.
  if (!paConfig.Expression()) {
    charges.IsFailed = true;
    return charges;
  }
  const TMutedNotices muted;  // the grid tells a failure itself, once
  try {
    charges.Segments = SegmentBreakdown(paTrain, paConfig);
  } catch (const EEvaluationError&) {
    charges.IsFailed = true;
  }
  // Not the sum of the segments': that equals the route's charge for a linear formula only.
  charges.Total = ChargeAsLaid(paTrain, paConfig, TChargeNotice::Silent);
  charges.IsFailed = charges.IsFailed || !charges.Total.Value;
  // The rounding takes the route's own charge as its target, so it can run only once that charge
  // is known, and it is left out when there is none.
  if (charges.Total.Value)
    RoundToAddUp(charges.Segments, *charges.Total.Value);
  return charges;
}
}

TTabSheetRoute::TTabSheetRoute(TWorkingState& paState, QWidget* paParent)
    : QWidget(paParent), aState(paState), aRouteCommands(paState)
{
  // The object names given here and below identify the widgets to code that looks them up by name;
  // they are not shown or translated.
  setObjectName("Tabsheet_Route");
  setFont(PixelFont(14));
  // This is how an edit reaches the screen: code that alters the route's points reports it to
  // aRouteCommands, and the handler reads the whole route anew.
  aRouteCommands.SetChangedHandler([this] { FillRouteListBoxes(); });

  auto* middle = new QHBoxLayout;
  middle->addWidget(CreatePointsPanel(), 1);
  middle->addWidget(CreateLengthsPanel());
  PageControl_CompleteRoute = new QTabWidget(this);
  PageControl_CompleteRoute->setObjectName("PageControl_CompleteRoute");
  CreateCompleteRouteGrid();
  CreateSegmentChargesGrid();
  PageControl_CompleteRoute->addTab(StringGrid_CompleteRoute, tr("Úplná trasa"));
  // The breakdown under a heading naming its train and rule set, as the charge's detail does.
  auto* segmentCharges = new QWidget(this);
  auto* segmentChargesLayout = new QVBoxLayout(segmentCharges);
  segmentChargesLayout->setContentsMargins(0, 0, 0, 0);
  Label_SegmentCharges = new QLabel(segmentCharges);
  Label_SegmentCharges->setObjectName("Label_SegmentCharges");
  // The names of the train and the rule set come from the user's data; as plain text, characters
  // such as < are shown as they are instead of being read as markup.
  Label_SegmentCharges->setTextFormat(Qt::PlainText);
  segmentChargesLayout->addWidget(Label_SegmentCharges);
  segmentChargesLayout->addWidget(StringGrid_SegmentCharges, 1);
  PageControl_CompleteRoute->addTab(segmentCharges, tr("Rozpis po úsecích"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CreateTopRow());
  layout->addLayout(middle, 3);
  layout->addWidget(PageControl_CompleteRoute, 2);
  // Must come last, as it writes to the lists, both grids, the heading label and the length
  // fields, all of which have to exist by now.
  FillRouteListBoxes();
}

// The current train is chosen in the bar, whose changed handler refills the tab for that train.
// The bar gets the route through a function, not a pointer, so that it asks for the route of the
// moment.
QWidget* TTabSheetRoute::CreateTopRow()
{
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  aCurrentTrainBar = new TCurrentTrainBar(
      aState, "Route", 20, [this] { return aRouteCommands.ActualRoute(); }, row);
  aCurrentTrainBar->SetChangedHandler([this] { FillRouteListBoxes(); });
  layout->addWidget(aCurrentTrainBar);
  layout->addStretch();
  struct TReportButton
  {
    const char* ObjectName;
    const char* Caption;
    void (TTabSheetRoute::*Click)();
  };
  const TReportButton reportButtons[] = {
      {"Button_PrintRoute", QT_TRANSLATE_NOOP("TTabSheetRoute", "Tisk..."), &TTabSheetRoute::Button_PrintRouteClick},
      {"Button_ExportRouteToPdf", QT_TRANSLATE_NOOP("TTabSheetRoute", "Export do PDF..."),
       &TTabSheetRoute::Button_ExportRouteToPdfClick},
      {"Button_ExportRoutesToPdf", QT_TRANSLATE_NOOP("TTabSheetRoute", "Export všech do PDF..."),
       &TTabSheetRoute::Button_ExportRoutesToPdfClick}};
  for (const TReportButton& button : reportButtons) {
    auto* widget = new QPushButton(QCoreApplication::translate("TTabSheetRoute", button.Caption), row);
    widget->setObjectName(button.ObjectName);
    // The member pointer is copied into the handler, because the table and the loop variable are
    // gone by the time the button is clicked.
    connect(widget, &QPushButton::clicked, this, Guarded([this, click = button.Click] { (this->*click)(); }));
    layout->addWidget(widget);
  }
  return row;
}

// Creates both lists of network points, of which one at a time is shown, the route's list and the
// buttons between them. The network lists stay empty until FillDataPointListBoxes runs.
QWidget* TTabSheetRoute::CreatePointsPanel()
{
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel_Route");
  panel->setFont(PixelFont(12));
  RG_sort = new TRadioGroup("RG_sort", tr("Body řadit podle:"), {tr("jména"), tr("čísla z SR70")}, 2, panel);
  RG_sort->SetClickHandler([this] { RG_sortClick(); });
  Edit_PointSearch = new QLineEdit(panel);
  Edit_PointSearch->setObjectName("Edit_PointSearch");
  Edit_PointSearch->setPlaceholderText(tr("Hledat bod podle jména nebo čísla"));
  Edit_PointSearch->setClearButtonEnabled(true);
  connect(Edit_PointSearch, &QLineEdit::textChanged, this, Guarded([this] { FilterPointLists(); }));
  ListBox_Name = NewList("ListBox_Name", panel);
  ListBox_Number = NewList("ListBox_Number", panel);
  ListBox_Number->hide();
  ListBox_UserDefinedRoute = NewList("ListBox_UserDefinedRoute", panel);
  // Lets eventFilter see Delete and Space before the list handles them itself.
  ListBox_UserDefinedRoute->installEventFilter(this);
  ListBox_UserDefinedRoute->setToolTip(
      tr("Zaškrtnuté body jsou zastávky vlaku. Mezerník nebo tlačítko Zastávka zastávku vybraného bodu přepíná."));
  // The signal also comes when code changes an item, not only when the user ticks it, so places
  // that set check marks block the list's signals meanwhile.
  connect(ListBox_UserDefinedRoute, &QListWidget::itemChanged, this,
          Guarded([this](QListWidgetItem* paItem) { ListBox_UserDefinedRouteItemChanged(paItem); }));

  auto* points = new QVBoxLayout;
  points->addWidget(RG_sort);
  points->addWidget(Edit_PointSearch);
  points->addWidget(ListBox_Name, 1);
  points->addWidget(ListBox_Number, 1);

  struct TButton
  {
    const char* ObjectName;
    const char* Caption;
    void (TTabSheetRoute::*Click)();
  };
  const TButton buttons[] = {
      {"Button_AddFirst", QT_TR_NOOP("Přidat jako výchozí"), &TTabSheetRoute::Button_AddFirstClick},
      {"Button_AddLast", QT_TR_NOOP("Přidat jako koncový"), &TTabSheetRoute::Button_AddLastClick},
      {"Button_AddBefore", QT_TR_NOOP("Přidat před"), &TTabSheetRoute::Button_AddBeforeClick},
      {"Button_AddAfter", QT_TR_NOOP("Přidat za"), &TTabSheetRoute::Button_AddAfterClick},
      {"Button_Delete", QT_TR_NOOP("Odebrat"), &TTabSheetRoute::Button_DeleteClick},
      {"Button_Replace", QT_TR_NOOP("Nahradit"), &TTabSheetRoute::Button_ReplaceClick},
      {"Button_MoveUp", QT_TR_NOOP("Posunout nahoru"), &TTabSheetRoute::Button_MoveUpClick},
      {"Button_MoveDown", QT_TR_NOOP("Posunout dolů"), &TTabSheetRoute::Button_MoveDownClick},
      {"Button_Stop", QT_TR_NOOP("Zastávka"), &TTabSheetRoute::Button_StopClick}};
  auto* commands = new QVBoxLayout;
  commands->addStretch();
  for (const TButton& button : buttons) {
    auto* widget = new QPushButton(tr(button.Caption), panel);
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

// Lays out four rows of three figures, each a label and a field, below a row of headings. The
// fields only display: they are read-only, disabled and skipped by the Tab key.
QWidget* TTabSheetRoute::CreateLengthsPanel()
{
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel_Lengths");
  panel->setFont(PixelFont(12));
  auto* layout = new QGridLayout(panel);
  const char* columnHeadings[] = {QT_TR_NOOP("Elektrifikované:"), QT_TR_NOOP("Neelektrifikované:"),
                                  QT_TR_NOOP("Celkem:")};
  const char* rowHeadings[] = {QT_TR_NOOP("Evropské tratě:"), QT_TR_NOOP("Celostátní tratě:"),
                               QT_TR_NOOP("Regionální tratě:"), QT_TR_NOOP("Celkem:")};
  for (int column = 0; column < 3; ++column)
    layout->addWidget(new QLabel(tr(columnHeadings[column]), panel), 0, 1 + 2 * column, 1, 2);
  for (int row = 0; row < 4; ++row) {
    layout->addWidget(new QLabel(tr(rowHeadings[row]), panel), 1 + row, 0);
    for (int column = 0; column < 3; ++column) {
      // Row 1, column 2 gives index 5, the name \"LC\". The same index places the field in
      // aLengthEdits, where FillLengths finds it.
      const int index = 3 * row + column;
      const QString name = kLengthNames[index];
      // Grid column 0 holds the row headings, so each figure takes two columns after it: column 2
      // has its label in grid column 5 and its field in 6. The column headings span the same
      // pairs.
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
  // Row 5 lies below the last figures and takes up the spare height, which keeps the rows above
  // close together.
  layout->setRowStretch(5, 1);
  return panel;
}

void TTabSheetRoute::CreateCompleteRouteGrid()
{
  StringGrid_CompleteRoute = CreateStringGrid(this, "StringGrid_CompleteRoute", kCompleteRouteColumnWidths);
  StringGrid_CompleteRoute->setHorizontalHeaderLabels(CompleteRouteHeader());
  WidenColumnsToTexts(*StringGrid_CompleteRoute);
}

void TTabSheetRoute::CreateSegmentChargesGrid()
{
  StringGrid_SegmentCharges = CreateStringGrid(this, "StringGrid_SegmentCharges", kSegmentChargesColumnWidths);
  StringGrid_SegmentCharges->setHorizontalHeaderLabels(CompleteRouteHeader() << tr("Cena bez DPH"));
  StringGrid_SegmentCharges->setToolTip(
      tr("Cena každého úseku je cena vlaku s trasou jen přes tento úsek. Součet cen úseků se rovná ceně celé trasy "
         "jen u vzorce, který je lineární v délkách (vestavěné vzorce takové jsou)."));
  WidenColumnsToTexts(*StringGrid_SegmentCharges);
}

// Reads the working state again each time the tab is shown, so that changes made to the train,
// rule set or route while it was hidden appear.
void TTabSheetRoute::Tabsheet_RouteShow()
{
  aCurrentTrainBar->Refresh();
  FillRouteListBoxes();
}

TTabSheetRoute::~TTabSheetRoute() = default;

// Keeps the lookup of point references until the network's generation changes, then builds a new
// one. A network must be loaded, as the pointer is not checked here. Do not keep the returned
// reference beyond a change of the network: the rebuild destroys the object it refers to.
const TNetworkPoints& TTabSheetRoute::NetworkPoints()
{
  if (!aNetworkPoints || aNetworkPointsGeneration != aState.TrafficNet->Generation()) {
    aNetworkPoints = std::make_unique<TNetworkPoints>(*aState.TrafficNet);
    aNetworkPointsGeneration = aState.TrafficNet->Generation();
  }
  return *aNetworkPoints;
}

// Call this after the network has been replaced, since the items store positions in the network
// they were filled from. Without a network both lists are left empty.
void TTabSheetRoute::FillDataPointListBoxes()
{
  ListBox_Name->clear();
  ListBox_Number->clear();
  if (!aState.TrafficNet)
    return;
  // Fetched before the work is handed over, so that a rebuild of the cached object cannot happen
  // while both sorts are reading it.
  const TNetworkPoints& points = NetworkPoints();
  TSortedPoints byName, byNumber;
  RunAside(this, {"ProgressDialog_PointLists", tr("Body sítě"), tr("Řadí se body sítě...")}, [&] {
    // The order by number is sorted in a second thread while this one sorts by name. Each writes
    // only its own result, and the join makes sure that byNumber is complete before it is read.
    std::thread numbers([&] { byNumber = SortedPoints(points, NumberFirstText); });
    byName = SortedPoints(points, NameFirstText);
    numbers.join();
  });
  // The widgets are filled only here, after RunAside has returned, because Qt widgets may be used
  // from the GUI thread alone.
  FillPointList(*ListBox_Name, byName);
  FillPointList(*ListBox_Number, byNumber);
  // New items start out visible, so a text still standing in the search field has to be applied to
  // them.
  FilterPointLists();
}

// Filters both lists, the hidden one too, so switching the order needs no new search. The query is
// trimmed and brought to the stored form: \" Plzeň \" searches for \"plzen\".
void TTabSheetRoute::FilterPointLists()
{
  const QString query = SearchForm(Edit_PointSearch->text().trimmed());
  FilterPointList(*ListBox_Name, query);
  FilterPointList(*ListBox_Number, query);
}

// Rebuilds everything that depends on the route. The list is emptied first, which also drops its
// selection, so a caller wanting a row selected must select it afterwards, as the move buttons do.
void TTabSheetRoute::FillRouteListBoxes()
{
  ListBox_UserDefinedRoute->clear();
  const TRouteOnNet* route = aRouteCommands.ActualRoute();
  if (!route) {
    StringGrid_CompleteRoute->clearContents();
    // One empty row remains, the same as for a route without segments, where the count is 0 + 1.
    StringGrid_CompleteRoute->setRowCount(1);
    FillSegmentChargesGrid(nullptr);
    FillLengths(nullptr);
    return;
  }
  if (route->UserDefinedDataPointsOfRoute().empty()) {
    ListBox_Name->clearSelection();
    ListBox_Number->clearSelection();
  }
  // Setting flags and check marks would otherwise reach ListBox_UserDefinedRouteItemChanged as if
  // the user had ticked the items.
  const QSignalBlocker blocker(ListBox_UserDefinedRoute);  // filling is no check of the user's
  const std::vector<const TDataPoint*>& points = route->UserDefinedDataPointsOfRoute();
  // Row i of the list is position i among the route's user-defined points; SelectedRoutePosition
  // and the buttons depend on this match.
  for (std::size_t i = 0; i < points.size(); ++i) {
    auto* item = new QListWidgetItem(NameFirstText(NetworkPoints(), *points[i]), ListBox_UserDefinedRoute);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(IsStopAt(*route, static_cast<int>(i)) ? Qt::Checked : Qt::Unchecked);
  }
  FillCompleteRouteGrid(*route);
  FillSegmentChargesGrid(route);
  FillLengths(route);
}

void TTabSheetRoute::FillCompleteRouteGrid(const TRouteOnNet& paRoute)
{
  QTableWidget& grid = *StringGrid_CompleteRoute;
  const std::vector<TTravelledSegment> segments = TravelledSegments(paRoute);
  grid.clearContents();
  // One row more than there are segments, left empty at the end. The clearing and sizing come
  // before the check for at least two points, so a shortened route leaves no old rows behind.
  grid.setRowCount(static_cast<int>(segments.size()) + 1);
  if (paRoute.UserDefinedDataPointsOfRoute().size() <= 1)
    return;
  grid.clearSelection();
  // Takes the current cell away as well, since clearing the selection alone would leave the focus
  // on a cell of the former route.
  grid.setCurrentCell(-1, -1);
  for (std::size_t r = 0; r < segments.size(); ++r)
    SetSegmentCells(grid, static_cast<int>(r), segments[r], paRoute, NetworkPoints(), aState.Settings);
  WidenColumnsToTexts(grid);
}

// Accepts null for no route. The column heading and the label are renewed in any case, but rows
// are written only with a train, a rule set and at least two user-defined points.
void TTabSheetRoute::FillSegmentChargesGrid(const TRouteOnNet* paRoute)
{
  QTableWidget& grid = *StringGrid_SegmentCharges;
  const TTrain* train = aState.ActualTrain();
  const TConfig* config = aState.ActualConfig();
  const QString chargeHeader =
      config ? tr("Cena bez DPH pro %1").arg(QString::fromStdString(config->Name())) : tr("Cena bez DPH");
  grid.setHorizontalHeaderItem(kSegmentChargeColumn, new QTableWidgetItem(chargeHeader));
  Label_SegmentCharges->setText(
      train && config ? tr("Rozpis ceny vlaku %1 podle sady %2")
                            .arg(QString::fromStdString(train->Name()), QString::fromStdString(config->Name()))
                      : QString());
  grid.clearContents();
  const auto segments = paRoute ? TravelledSegments(*paRoute) : std::vector<TTravelledSegment>();
  // As in the complete route, the row after the segments: here it holds the totals.
  grid.setRowCount(static_cast<int>(segments.size()) + 1);
  // Collects what failed in this filling. It stays empty when all went well or there was nothing
  // to evaluate.
  std::set<std::string> failures;
  if (paRoute && train && config && paRoute->UserDefinedDataPointsOfRoute().size() > 1) {
    grid.clearSelection();
    grid.setCurrentCell(-1, -1);
    const TRouteCharges charges = ChargesOf(*train, *config);
    const auto chargeText = [&](std::optional<double> paCharge) {
      return paCharge ? QString::fromStdString(FormatNumberStyle(*paCharge, aState.Settings)) : CannotComputeText();
    };
    for (std::size_t r = 0; r < segments.size(); ++r) {
      SetSegmentCells(grid, static_cast<int>(r), segments[r], *paRoute, NetworkPoints(), aState.Settings);
      // After a failed breakdown there are fewer charges than segments, possibly none. The segment
      // is still listed, with the text for a charge that cannot be computed.
      const bool isCharged = r < charges.Segments.size();
      SetCell(grid, static_cast<int>(r), kSegmentChargeColumn,
              chargeText(isCharged ? std::optional(charges.Segments[r].Charge) : std::nullopt), false);
    }
    // Rows count from 0, so 3 segments occupy rows 0 to 2 and the totals go into row 3, the extra
    // one made above.
    const int totalRow = static_cast<int>(segments.size());
    SetCell(grid, totalRow, 1, tr("Celkem"), true);
    SetCell(grid, totalRow, 4, QString::fromStdString(FormatGeneral(paRoute->Figures().L, aState.Settings)), true);
    SetCell(grid, totalRow, kSegmentChargeColumn, chargeText(charges.Total.Value), true);
    if (charges.IsFailed) {
      // The cause serves as the key for telling a failure once: this function runs after each
      // edit, and the same message each time would hinder the user.
      std::string cause = FailureCause(*train, *config, charges.Total, aState.Settings);
      if (aSegmentChargeFailures.IsNew(cause))
        TellNewFailures({FailureText(*train, *config, charges.Total)});
      failures.insert(std::move(cause));
    }
    // The points' names give way to the charges.
    constexpr int kNameColumns[] = {1, 3};
    // The tool tip of the total is set after this call on purpose, as the fit deals with the
    // cells' tips itself. The cell exists by then, written with the totals above.
    FitColumnsToTexts(grid, kNameColumns);
    // After the fit, which tips only a cut-off text.
    if (const QString tip = ChargeToolTip(charges.Total, *config, aState.Settings, false); !tip.isEmpty())
      grid.item(totalRow, kSegmentChargeColumn)->setToolTip(tip);
  }
  // Runs on every path, also without a train or route. Handing over an empty set lets a failure
  // that went away and came back be told again.
  aSegmentChargeFailures.Renew(std::move(failures));
}

void TTabSheetRoute::FillLengths(const TRouteOnNet* paRoute)
{
  if (!paRoute) {
    for (QLineEdit* edit : aLengthEdits)
      edit->clear();
    return;
  }
  // The figures arrive in the order of kLengthNames, so value i belongs in field i; the array's
  // size of 12 has to match the fields.
  const std::array<double, 12> values = FiguresAsShown(paRoute->Figures());
  for (std::size_t i = 0; i < aLengthEdits.size(); ++i)
    aLengthEdits[i]->setText(QString::fromStdString(FormatGeneral(values[i], aState.Settings)));
}

void TTabSheetRoute::Button_PrintRouteClick()
{
  if (TTrain* train = aState.ActualTrain())
    TReportCommands::PrintTrain(this, aState, *train);
}

void TTabSheetRoute::Button_ExportRouteToPdfClick()
{
  if (TTrain* train = aState.ActualTrain())
    TReportCommands::ExportTrainToPdf(this, aState, *train);
}

void TTabSheetRoute::Button_ExportRoutesToPdfClick()
{
  TReportCommands::ExportTrainsToPdf(this, aState, aState.TrainsOnNet);
}

// Shows one list and hides the other; item 0 of the group is the order by name. Nothing is sorted
// here, as both lists are kept filled.
void TTabSheetRoute::RG_sortClick()
{
  const bool isByName = RG_sort->ItemIndex() == 0;
  ListBox_Name->setVisible(isByName);
  ListBox_Number->setVisible(!isByName);
}

// Gives the point's index in the network, taken from the item's data, neither its row nor the
// number shown in its text. Empty if no point is selected.
std::optional<int> TTabSheetRoute::GetSelectedPointNumber() const
{
  auto selected = [](const QListWidget& paList) -> std::optional<int> {
    const QList<QListWidgetItem*> items = paList.selectedItems();
    if (items.isEmpty())
      return std::nullopt;
    return items.front()->data(Qt::UserRole).toInt();
  };
  // isHidden tells whether this list itself was hidden by the choice of order. isVisible would
  // also be false whenever the whole tab is not on screen.
  if (!ListBox_Name->isHidden())
    if (std::optional<int> index = selected(*ListBox_Name))
      return index;
  return selected(*ListBox_Number);
}

// Gives the position among the route's user-defined points, or -1 with nothing selected, so
// callers must test it before using it as an index.
int TTabSheetRoute::SelectedRoutePosition() const
{
  const QList<QListWidgetItem*> items = ListBox_UserDefinedRoute->selectedItems();
  return items.isEmpty() ? -1 : ListBox_UserDefinedRoute->row(items.front());
}

void TTabSheetRoute::Button_AddFirstClick()
{
  const std::optional<int> index = GetSelectedPointNumber();
  TRouteOnNet* route = aRouteCommands.RouteToEdit();
  if (!index || !route)
    return;
  const TDataPoint* point = aRouteCommands.NetPoint(*index);
  // Asked before the route is touched, so a refused edit leaves it unchanged and the user gets
  // only the warning.
  if (route->PutsPointTwiceInARow(TRouteEdit::AddFirst, 0, point)) {
    TMessageBox::ShowWarning(QCoreApplication::translate("Route", kPointTwiceInARow));
    return;
  }
  // Conclude gets the result of the edit and finishes it, where the edits without a result to
  // judge, such as Delete, call Changed instead.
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
  // The route is only checked for being there; aRouteCommands makes the edit itself. The position
  // is that of the point which the new one is to precede.
  if (index && route && position >= 0)
    aRouteCommands.Route_AddBeforeDataPoint(*index, position);
}

void TTabSheetRoute::Button_AddAfterClick()
{
  const std::optional<int> index = GetSelectedPointNumber();
  const int position = SelectedRoutePosition();
  TRouteOnNet* route = aRouteCommands.RouteToEdit();
  if (!index || !route || position < 0)
    return;
  const TDataPoint* point = aRouteCommands.NetPoint(*index);
  if (route->PutsPointTwiceInARow(TRouteEdit::AddAfter, position, point)) {
    TMessageBox::ShowWarning(QCoreApplication::translate("Route", kPointTwiceInARow));
    return;
  }
  aRouteCommands.Conclude(route->AddAfter(*aState.TrafficNet, point, position));
}

void TTabSheetRoute::Button_DeleteClick()
{
  const int position = SelectedRoutePosition();
  TRouteOnNet* route = aRouteCommands.RouteToEdit();
  if (!route || position < 0)
    return;
  // No neighbour check or result is looked at here, unlike when adding. Changed afterwards refills
  // the list, so nothing is selected and a second Delete needs a new selection.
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
  // Replacing a point with itself is skipped, so it does not count as a change of the route. The
  // comparison is by address, which identifies a point within one network.
  if (route->UserDefinedDataPointsOfRoute()[position] != aRouteCommands.NetPoint(*index))
    aRouteCommands.Route_ReplaceDataPoint(*index, position);
}

void TTabSheetRoute::Button_MoveUpClick()
{
  const int s = SelectedRoutePosition();
  TRouteOnNet* route = aRouteCommands.RouteToEdit();
  // Covers both no selection (-1) and the first point (0), which has nowhere to go.
  if (!route || s < 1)
    return;
  // A move can bring equal points together without adding one: in A, B, A, C moving C up gives A,
  // B, C, A, but moving B up gives B, A, A. No point is passed, as the route already holds the one
  // that moves.
  if (route->PutsPointTwiceInARow(TRouteEdit::MoveBackward, s, nullptr)) {
    TMessageBox::ShowWarning(QCoreApplication::translate("Route", kPointTwiceInARow));
    return;
  }
  route->MoveBackward(*aState.TrafficNet, s);
  aRouteCommands.Changed();
  // Must follow Changed, which empties and refills the list. Selecting the point at its new row
  // lets repeated clicks carry the same point on, from row 2 to 1 to 0.
  ListBox_UserDefinedRoute->setCurrentRow(s - 1);
}

void TTabSheetRoute::Button_MoveDownClick()
{
  const int s = SelectedRoutePosition();
  TRouteOnNet* route = aRouteCommands.RouteToEdit();
  if (!route || s < 0)
    return;
  // The last point stays where it is: with 3 points and s = 2, 3 >= 3 returns before the route is
  // asked about a position past its end.
  if (s + 1 >= static_cast<int>(route->UserDefinedDataPointsOfRoute().size()))
    return;
  if (route->PutsPointTwiceInARow(TRouteEdit::MoveForward, s, nullptr)) {
    TMessageBox::ShowWarning(QCoreApplication::translate("Route", kPointTwiceInARow));
    return;
  }
  route->MoveForward(*aState.TrafficNet, s);
  aRouteCommands.Changed();
  ListBox_UserDefinedRoute->setCurrentRow(s + 1);
}

void TTabSheetRoute::Button_StopClick()
{
  const int position = SelectedRoutePosition();
  // Sets the opposite of the present state as IsStopAt reads it, so a point without a stored flag,
  // which counts as a stop, becomes a non-stop at the first click.
  if (TRouteOnNet* route = aRouteCommands.RouteToEdit(); route && position >= 0)
    SetStopAt(*route, position, !IsStopAt(*route, position));
}

void TTabSheetRoute::ListBox_UserDefinedRouteItemChanged(QListWidgetItem* paItem)
{
  const int position = ListBox_UserDefinedRoute->row(paItem);
  const bool isStop = paItem->checkState() == Qt::Checked;
  // The signal reports any change of an item, not just of its check mark. Comparing with the route
  // lets only a real difference through and ends here when the two already agree.
  if (TRouteOnNet* route = aRouteCommands.RouteToEdit(); route && position >= 0 && isStop != IsStopAt(*route, position))
    SetStopAt(*route, position, isStop);
}

// The shared end of the Stop button, the Space key and a click on a check box. It updates the one
// item in place instead of refilling the list, so the selection stays for the next key or click.
void TTabSheetRoute::SetStopAt(TRouteOnNet& paRoute, int paPosition, bool paIsStop)
{
  paRoute.SetStopAt(paPosition, paIsStop);
  {
    // After a button or key the check mark still has to follow the route; the blocker keeps that
    // from coming back as a tick by the user.
    const QSignalBlocker blocker(ListBox_UserDefinedRoute);
    ListBox_UserDefinedRoute->item(paPosition)->setCheckState(paIsStop ? Qt::Checked : Qt::Unchecked);
  }
  // This path does not go through aRouteCommands.Changed, so the working state has to be told of
  // the change here.
  aState.NoteChanged();
  // The stops' part of the charge follows; the route's way does not change.
  FillSegmentChargesGrid(&paRoute);
}

bool TTabSheetRoute::eventFilter(QObject* paWatched, QEvent* paEvent)
{
  if (paWatched == ListBox_UserDefinedRoute && paEvent->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(paEvent)->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Space) {
      // An event filter is not connected through Guarded, and Qt does not support exceptions
      // leaving an event handler, so the guard is applied by hand.
      RunGuarded([this, key] { key == Qt::Key_Delete ? Button_DeleteClick() : Button_StopClick(); });
      // The key must end here: on Space the list would also toggle the check box of its current
      // item, and the two toggles would cancel out.
      return true;
    }
  }
  return QWidget::eventFilter(paWatched, paEvent);
}
