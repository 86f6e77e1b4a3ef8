#pragma once
// The window style of the styled build, "Emerald Light Slate": Qt's Fusion style with an
// emerald and slate palette and style sheet. A style that cannot be applied is reported
// on stderr and the program goes on as the plain build.
void ApplyWindowStyle();
