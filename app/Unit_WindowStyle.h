#pragma once
// The window style of the styled build, "Emerald Light Slate": Qt's Fusion style with an
// emerald and slate palette and style sheet. A style that cannot be applied is reported
// on stderr and the program goes on as the plain build. Under a dark system palette the
// light palette and sheet are left out: Fusion alone, in the system's colours.

class QPalette;

void ApplyWindowStyle();

// Whether the palette's windows are darker than their text.
bool IsDarkPalette(const QPalette& paPalette);
