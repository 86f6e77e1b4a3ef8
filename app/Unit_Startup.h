#pragma once
// What both builds do at start before the main window is created.
class QApplication;

// The name, version and organisation and the desktop entry's id, for --version, task bars
// and dialogs. Needs no application object.
void NameApplication();

// The icon of every window.
void UseProgramIcon();

// Qt's own Czech texts for the standard dialogs and buttons; a missing catalogue is
// reported on stderr and the program goes on in Qt's English.
void LoadCzechQtTranslations(QApplication& paApplication);

// Tahoma, 12 pixels, where installed; else the system's sans font.
void UseProgramFont();
