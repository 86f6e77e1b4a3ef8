#include "mainwindow/Unit_UndoHistory.h"

#include "trains/Unit_TRouteOnNet.h"
#include "workset/Unit_WorkingSetState.h"

#include <QCoreApplication>

#include <iterator>

namespace {
constexpr int kGestureCommand = 1;
const char* const kRouteEdit = QT_TRANSLATE_NOOP("TUndoHistory", "Změnit trasu");

std::unique_ptr<TRoute> Copy(const TRoute& paRoute)
{
  if (const TRouteOnNet* route = paRoute.OnNetwork())
    return std::make_unique<TRouteOnNet>(*route);
  if (const TRouteWithoutNet* route = paRoute.WithoutNetwork())
    return std::make_unique<TRouteWithoutNet>(*route);
  return std::make_unique<TStoredRoute>(static_cast<const TStoredRoute&>(paRoute));
}

std::unique_ptr<TTrain> Copy(const TTrain& paTrain)
{
  std::unique_ptr<TRoute> route = paTrain.Route() ? Copy(*paTrain.Route()) : nullptr;
  std::unique_ptr<TTrain> copy;
  if (dynamic_cast<const TPassengerTrain*>(&paTrain))
    copy = std::make_unique<TPassengerTrain>(paTrain.Weight(), paTrain.Flags(), paTrain.Name(), std::move(route));
  else
    copy = std::make_unique<TFreightTrain>(paTrain.Weight(), paTrain.Flags(), paTrain.Name(), std::move(route));
  copy->SetMassForStops(paTrain.MassForStops());
  copy->SetCalendar(paTrain.Calendar());
  return copy;
}

std::unique_ptr<TConfig> Copy(const TConfig& paConfig) { return std::make_unique<TConfig>(paConfig); }

// What an edit of a route in place changes: its points, their stops and its type.
bool IsSameRoute(const TRouteOnNet* paRoute, const TRouteOnNet* paOther)
{
  if (!paRoute || !paOther)
    return paRoute == paOther;
  return paRoute->RouteType() == paOther->RouteType() &&
         paRoute->UserDefinedDataPointsOfRoute() == paOther->UserDefinedDataPointsOfRoute() &&
         paRoute->StopsAtUserPoints() == paOther->StopsAtUserPoints();
}

// The current train and rule set, which an edit may change (a train added becomes current).
struct TChoice
{
  int Train = -1;
  int Config = 0;
};

TChoice ChoiceOf(const TWorkingState& paState) { return {paState.ActualTrainIndex, paState.ActualConfigIndex}; }

// An edit of a range of one list: it holds the range that is not in the list (before the
// edit, once done; after it, once undone) and the choice that went with it.
template <class T>
class TListEdit final : public QUndoCommand
{
public:
  TListEdit(const QString& paText, TWorkingState& paState, std::vector<std::unique_ptr<T>>& paList, int paFirst,
            int paCount, std::vector<std::unique_ptr<T>> paHeld, TChoice paChoice, std::function<void()> paRestored,
            int paGesture = 0)
      : QUndoCommand(paText),
        aState(paState),
        aList(paList),
        aFirst(paFirst),
        aCount(paCount),
        aHeld(std::move(paHeld)),
        aChoice(paChoice),
        aRestored(std::move(paRestored)),
        aGesture(paGesture)
  {
  }

  // The edits of one gesture share an id, and a later one merges into the first: the
  // range before the gesture stays held, the list shows the gesture's end.
  int id() const override { return aGesture ? kGestureCommand : -1; }
  bool mergeWith(const QUndoCommand* paOther) override
  {
    const auto* other = dynamic_cast<const TListEdit*>(paOther);
    return other && other->aGesture == aGesture && &other->aList == &aList && other->aFirst == aFirst &&
           other->aCount == aCount;
  }

  void undo() override { Exchange(); }
  // The stack redoes a command as it is pushed: the edit is done already.
  void redo() override
  {
    if (aIsPushed)
      Exchange();
    aIsPushed = true;
  }

private:
  void Exchange()
  {
    const auto begin = aList.begin() + aFirst;
    std::vector<std::unique_ptr<T>> shown(std::make_move_iterator(begin), std::make_move_iterator(begin + aCount));
    aList.erase(begin, begin + aCount);
    aList.insert(aList.begin() + aFirst, std::make_move_iterator(aHeld.begin()), std::make_move_iterator(aHeld.end()));
    aCount = static_cast<int>(aHeld.size());
    aHeld = std::move(shown);
    const TChoice choice = ChoiceOf(aState);
    aState.ActualTrainIndex = aChoice.Train;
    aState.ActualConfigIndex = aChoice.Config;
    aChoice = choice;
    aRestored();
  }

  TWorkingState& aState;
  std::vector<std::unique_ptr<T>>& aList;
  const int aFirst;
  int aCount;
  std::vector<std::unique_ptr<T>> aHeld;
  TChoice aChoice;
  std::function<void()> aRestored;
  const int aGesture;
  bool aIsPushed = false;
};
}

struct TUndoHistory::TRouteBefore
{
  const TTrain* Train;  // the train edited, in the list
  std::unique_ptr<TTrain> Copy;
  TChoice Choice;
};

TUndoHistory::TUndoHistory(TWorkingState& paState) : aState(paState), aNetGeneration(NetGeneration())
{
  aState.SetBeforeEditListener([this] { ActualTrainToBeEdited(); });
  aState.SetChangeListener([this] { StateChanged(); });
  // What was kept before an edit that did not come holds no longer after another change.
  QObject::connect(&aStack, &QUndoStack::indexChanged, [this] { aRouteBefore.reset(); });
}

TUndoHistory::~TUndoHistory()
{
  aState.SetBeforeEditListener({});
  aState.SetChangeListener({});
}

std::uint64_t TUndoHistory::NetGeneration() const { return aState.TrafficNet ? aState.TrafficNet->Generation() : 0; }

template <class T>
bool TUndoHistory::Edit(std::vector<std::unique_ptr<T>>& paList, int paFirst, int paCount, const QString& paText,
                        const std::function<bool()>& paEdit)
{
  std::vector<std::unique_ptr<T>> before;
  for (int i = paFirst; i < paFirst + paCount; ++i)
    before.push_back(Copy(*paList[i]));
  const TChoice choice = ChoiceOf(aState);
  const int others = static_cast<int>(paList.size()) - paCount;
  aIsEditing = true;
  aIsNotedWhileEditing = false;
  bool isChanged = false;
  try {
    isChanged = paEdit();
  } catch (...) {
    aIsEditing = false;
    // Changed part way: the ranges of the commands kept may no longer be where they were.
    if (aIsNotedWhileEditing) {
      Clear();
      aStack.resetClean();
    }
    throw;
  }
  aIsEditing = false;
  if (isChanged)
    aStack.push(new TListEdit<T>(paText, aState, paList, paFirst, static_cast<int>(paList.size()) - others,
                                 std::move(before), choice, [this] { Restored(); }));
  return isChanged;
}

bool TUndoHistory::EditTrains(std::vector<std::unique_ptr<TTrain>>& paTrains, int paFirst, int paCount,
                              const QString& paText, const std::function<bool()>& paEdit)
{
  return Edit(paTrains, paFirst, paCount, paText, paEdit);
}

bool TUndoHistory::EditConfigs(int paFirst, int paCount, const QString& paText, const std::function<bool()>& paEdit)
{
  return Edit(aState.Configs, paFirst, paCount, paText, paEdit);
}

void TUndoHistory::Restored()
{
  // Noted as an edit of the state, which the stack has counted already.
  aIsEditing = true;
  aState.NoteChanged();
  aIsEditing = false;
  if (aRestored)
    aRestored();
}

void TUndoHistory::Clear()
{
  const bool isClean = aStack.isClean();
  aStack.clear();
  if (!isClean)
    aStack.resetClean();
  aRouteBefore.reset();
  aNetGeneration = NetGeneration();
}

void TUndoHistory::BeginGesture() { aGesture = ++aLastGesture; }

void TUndoHistory::EndGesture() { aGesture = 0; }

void TUndoHistory::ActualTrainToBeEdited()
{
  const TTrain* train = aState.ActualTrain();
  aRouteBefore = train ? std::make_unique<TRouteBefore>(TRouteBefore{train, Copy(*train), ChoiceOf(aState)}) : nullptr;
}

void TUndoHistory::StateChanged()
{
  if (aIsEditing) {
    aIsNotedWhileEditing = true;
    return;
  }
  if (NetGeneration() != aNetGeneration) {
    Clear();
    aStack.resetClean();
    return;
  }
  const std::unique_ptr<TRouteBefore> before = std::move(aRouteBefore);
  const TTrain* train = aState.ActualTrain();
  if (before && train == before->Train && !IsSameRoute(train->RouteOnNetwork(), before->Copy->RouteOnNetwork())) {
    std::vector<std::unique_ptr<TTrain>> held;
    held.push_back(std::move(before->Copy));
    aStack.push(new TListEdit<TTrain>(
        QCoreApplication::translate("TUndoHistory", kRouteEdit), aState, aState.TrainsOnNet, aState.ActualTrainIndex, 1,
        std::move(held), before->Choice, [this] { Restored(); }, aGesture));
  } else {
    aStack.resetClean();
  }
}
