#pragma once
// The undo history of the working state: every change of the trains, their routes and the
// rule sets is a command of a QUndoStack that can be undone and redone, and the stack's
// clean state is the working set as its file holds it.
//
// A command keeps a range of one list (the trains on the network, those without it, or
// the rule sets) as it was before the edit, as copies; undo and redo exchange that range
// with the one in the list, so no edit needs an inverse of its own. The tabs' commands run
// their edits through EditTrains and EditConfigs; the edits of the current train's route
// in place (the route tab, the map, the route type) announce themselves to the working
// state before they edit (NoteActualTrainToBeEdited) and become a command when they note
// the change. A change noted otherwise (the tax view) cannot be undone and leaves the
// working set unsaved until it is saved. A network loaded in place of another is no
// command either: the copies kept point into the network they were made on, so the
// history is forgotten.
#include "workset/Unit_WorkingState.h"

#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

class TUndoHistory
{
public:
  // Listens to the working state's changes from now on.
  explicit TUndoHistory(TWorkingState& paState);
  ~TUndoHistory();

  QUndoStack& Stack() { return aStack; }
  const QUndoStack& Stack() const { return aStack; }
  // After an undo or a redo, so that the tabs show the state put back.
  void SetRestoredHandler(std::function<void()> paHandler) { aRestored = std::move(paHandler); }

  // Runs paEdit, which changes paCount trains of the list from paFirst on (replacing them,
  // removing them or adding others in their place), notes the change and says whether it
  // changed anything; a change becomes the command paText. Returns what paEdit returned.
  bool EditTrains(std::vector<std::unique_ptr<TTrain>>& paTrains, int paFirst, int paCount, const QString& paText,
                  const std::function<bool()>& paEdit);
  // The same for the rule sets.
  bool EditConfigs(int paFirst, int paCount, const QString& paText, const std::function<bool()>& paEdit);

  // Forgets every command (a working set opened or a new one); a working set unsaved stays so.
  void Clear();

  // A gesture (a point dragged on the map) edits the current train's route at every step;
  // the edits between the two calls are one command, undone at once.
  void BeginGesture();
  void EndGesture();

private:
  template <class T>
  bool Edit(std::vector<std::unique_ptr<T>>& paList, int paFirst, int paCount, const QString& paText,
            const std::function<bool()>& paEdit);
  // After a command was undone or redone.
  void Restored();
  void ActualTrainToBeEdited();
  void StateChanged();
  // The network the kept copies point into: that of the state, by its generation.
  std::uint64_t NetGeneration() const;

  struct TRouteBefore;

  TWorkingState& aState;
  QUndoStack aStack;
  std::function<void()> aRestored;
  bool aIsEditing = false;
  bool aIsNotedWhileEditing = false;
  std::uint64_t aNetGeneration = 0;
  // Of the gesture under way, 0 for none: the route edits of one gesture merge.
  int aGesture = 0;
  int aLastGesture = 0;
  // The current train as it was before an edit of its route announced itself.
  std::unique_ptr<TRouteBefore> aRouteBefore;
};
