#pragma once
// "Načíst..." and "Zpracovat dávkově...": the dialogs and messages around the model's
// train-file code.
class QWidget;
struct TWorkingState;

// Asks for a train file and appends its trains. False when the user cancelled. On a
// failure tells the user and passes the error on; the trains of earlier lines stay.
bool LoadTrainsFromFile(QWidget* paParent, TWorkingState& paState);

// Asks for a train file and a new file, and writes the file's lines with their charges
// under every rule set, showing the progress of a long batch; cancelling it, like a
// failure, keeps the lines written so far. Ends with a message of how many trains went
// into which file.
void RunTrainFileBatch(QWidget* paParent, const TWorkingState& paState);
