#pragma once
// What both builds do at start before the main window is created.
class QApplication;

// The name, version and organisation and the desktop entry's id, for --version, task bars
// and dialogs. Needs no application object.
void NameApplication();

// The icon of every window.
void UseProgramIcon();

// The texts of the chosen language, ours and Qt's own for the standard dialogs and buttons
// (InstallTranslations), with the Czech texts of Qt's file dialog that its catalogue lacks.
void LoadTranslations(QApplication& paApplication);

// Tahoma, 12 pixels, where installed; else the system's sans font.
void UseProgramFont();
