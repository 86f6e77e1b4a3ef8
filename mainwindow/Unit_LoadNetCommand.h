#pragma once
// The load command: the user names the two exchange files, the network loads, and only
// then replaces the old one. The trains whose routes have points on the old network go
// with it. A failed load changes nothing.
#include "mainwindow/Unit_WorkingState.h"

#include <QString>

#include <memory>

class QWidget;

extern const QString kNetworkLoadFailed;

// Reads the network while a progress indicator shows that the program works. Throws the
// loader's error.
std::unique_ptr<TTrafficNet> LoadTrafficNet(QWidget* paParent, const QString& paPathDB, const QString& paPathDU,
                                            const TFormatSettings& paSettings);

// Puts the new network in the old one's place. When there was one, the trains with route
// points leave TrainsOnNet (the others keep their order) and there is no current train.
void ReplaceTrafficNet(TWorkingState& paState, std::unique_ptr<TTrafficNet> paNet);

// The dialog, then the load. Returns whether a new network is in place; after a failed load
// shows kNetworkLoadFailed and passes the loader's error on.
bool OpenTrafficNet(QWidget* paParent, TWorkingState& paState);
