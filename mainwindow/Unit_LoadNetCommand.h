#pragma once
// The load command: the user names the two exchange files, the network loads, and only
// then replaces the old one. The trains whose routes have points on the old network go
// with it. A failed load changes nothing.
#include "workset/Unit_WorkingState.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

inline const char* const kNetworkLoadFailed = QT_TRANSLATE_NOOP("LoadNetCommand", "Nepodařilo se načíst dopravní síť!");
// %1: the file, %2: why.
inline const char* const kStationCategoriesNotRead =
    QT_TRANSLATE_NOOP("LoadNetCommand",
                      "Kategorie stanic ze souboru %1 nelze načíst: %2\n\nSíť se načte bez "
                      "kategorií stanic; zastávky v ní nelze zpoplatnit.");

// The indicator shown while work runs aside.
struct TWaitIndicator
{
  QString ObjectName, Title, Text;
};

// Runs the work on a thread of its own while the indicator shows (after a short delay)
// that the program works: the window keeps drawing itself, the user's input waits until
// the work is done. Throws what the work throws.
void RunAside(QWidget* paParent, const TWaitIndicator& paIndicator, const std::function<void()>& paWork);

// Reads the network while a progress indicator shows that the program works. Throws the
// loader's error.
std::unique_ptr<TTrafficNet> LoadTrafficNet(QWidget* paParent, const QString& paPathDB, const QString& paPathDU,
                                            const TFormatSettings& paSettings);

// Puts the new network in the old one's place. When there was one, the trains with route
// points leave TrainsOnNet (the others keep their order) and there is no current train.
void ReplaceTrafficNet(TWorkingState& paState, std::unique_ptr<TTrafficNet> paNet);

// The dialog, then the load, then the station categories when the dialog names their file.
// Returns whether a new network is in place; after a failed load shows kNetworkLoadFailed
// and passes the loader's error on. Categories that cannot be read are told with
// kStationCategoriesNotRead, and the network goes in place without them.
bool OpenTrafficNet(QWidget* paParent, TWorkingState& paState);
