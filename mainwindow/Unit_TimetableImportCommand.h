#pragma once
// "Importovat jízdní řád...": the public timetable's train paths as trains on the loaded
// network, the work done aside while an indicator shows, what could not be imported told
// in one list.
class QWidget;
struct TWorkingState;

// The dialog, then the import: the paths become trains appended to those on the network,
// their routes laid under every rule set. Returns whether trains were added. Refused
// without a network; cancelled, or when the timetable cannot be read, nothing changes.
bool ImportTimetableTrains(QWidget* paParent, TWorkingState& paState);
