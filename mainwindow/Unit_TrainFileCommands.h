#pragma once
// "Načíst..." and "Zpracovat dávkově...": the dialogs and messages around the model's
// train-file code.
#include <QString>

#include <optional>

class QWidget;
struct TWorkingState;

inline const char* const kNoNetworkLoaded = QT_TRANSLATE_NOOP("TrainFileCommands", "Není načtena dopravní síť!");

// Whether a network is loaded; when none is, tells the user so (kNoNetworkLoaded): the
// commands of trains on the network are refused without it.
bool IsNetworkLoaded(const TWorkingState& paState);

// Asks for a train file, unless one is given, and appends its trains. False when the user
// cancelled. On a failure tells the user and passes the error on; the trains of earlier
// lines stay.
bool LoadTrainsFromFile(QWidget* paParent, TWorkingState& paState, const std::optional<QString>& paFileName = {});

// Asks for a train file and a new file, and writes the file's lines with their charges
// under every rule set, showing the progress of a long batch; cancelling it, like a
// failure, keeps the lines written so far. Ends with a message of how many trains went
// into which file.
void RunTrainFileBatch(QWidget* paParent, const TWorkingState& paState);

// The same for trains on the network: a file of their lines, each charged with its route
// laid on the loaded network. Refused without a network (kNoNetworkLoaded).
void RunTrainOnNetFileBatch(QWidget* paParent, const TWorkingState& paState);

// Asks for a file of trains on the network and appends its trains, their routes through
// points of the loaded network. Refused without a network; otherwise as LoadTrainsFromFile.
bool LoadTrainsOnNetFromFile(QWidget* paParent, TWorkingState& paState, const std::optional<QString>& paFileName = {});

// Asks for a file name and writes the trains on the network in their line form; a failed
// save says so and keeps the old file. Nothing happens for an empty list.
void SaveTrainsOnNetToFile(QWidget* paParent, const TWorkingState& paState);
