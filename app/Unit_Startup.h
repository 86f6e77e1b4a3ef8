#pragma once
// What both builds do at start before the main window is created.
class QApplication;

// Qt's own Czech texts for the standard dialogs and buttons; a missing catalogue is
// reported on stderr and the program goes on in Qt's English.
void LoadCzechQtTranslations(QApplication& paApplication);

// Tahoma, 12 pixels, where installed; else the system's sans font.
void UseProgramFont();
