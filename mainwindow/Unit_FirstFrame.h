#pragma once
// How long the start takes, as the user waits for it: with ROVEK_EXIT_AT_FIRST_FRAME set in
// the environment, the program writes "first frame" on its standard output as soon as the
// window's first frame is painted, and ends there at once with exit code 0, before any
// event of the user's could change anything and without storing anything (neither the
// window's settings nor a file). rovek-bench-gui starts the programs so to time them.
class QWidget;

// Watches paWindow, to be shown, when the environment asks for it; does nothing otherwise.
void ExitAtFirstFrameIfAsked(QWidget& paWindow);
