#pragma once
// The load command: the user names the two exchange files, the network loads, and only
// then replaces the old one. The trains on the network stay, their routes laid anew on the
// new network (workset/Unit_NetworkReplacement). A failed load changes nothing.
#include "workset/Unit_WorkingState.h"

#include <QString>

#include <functional>
#include <memory>
#include <stop_token>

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
// The same for work that stops soon after its token is requested to (throwing
// ECancelled): the indicator has "Zrušit", which requests it. False when the user
// cancelled the work.
bool RunAsideCancellable(QWidget* paParent, const TWaitIndicator& paIndicator,
                         const std::function<void(std::stop_token)>& paWork);

// Reads the network while a progress indicator shows that the program works, which the
// user may cancel (none then). Throws the loader's error.
std::unique_ptr<TTrafficNet> LoadTrafficNet(QWidget* paParent, const QString& paPathDB, const QString& paPathDU,
                                            const TFormatSettings& paSettings);

// The dialog, then the load, then the station categories when the dialog names their file.
// Returns whether a new network is in place; a failed load shows kNetworkLoadFailed with the
// loader's reason in one box and changes nothing. Categories that cannot be read are told
// with kStationCategoriesNotRead, and the network goes in place without them. The trains
// whose routes cannot be laid on the new network are named in one warning.
bool OpenTrafficNet(QWidget* paParent, TWorkingState& paState);

// The files of a network: the two exchange files and, when named, the station categories.
struct TTrafficNetFiles
{
  QString DB, DU, Stations;
};

// The same load without the dialog, of the files given.
bool OpenTrafficNet(QWidget* paParent, TWorkingState& paState, const TTrafficNetFiles& paFiles);
