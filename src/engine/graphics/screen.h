#pragma once

#include <string>

#include "engine/core/math.h"

struct Texture;

// The surface that the game is drawn on: the window, or an unseen one when headless. Only drawing opens it.
namespace Screen {
// In pixels, and never less than 1.
Vec2Int Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
void SetSize(Vec2Int size);

// Of the display that shows the window; 60 when there is none or it does not say.
int RefreshRate();
bool VSync();
void SetVSync(bool on);

// Draws the game as it stands and gives the pixels.
Texture Capture();
// Writes them as a PNG; throws on failure.
void SaveScreenshot(const std::string& file);
// How many the last frame took.
int DrawCalls();
// Frames that differed from the one before, and so were drawn, since the start: a still screen draws none.
int FramesDrawn();
// For a window whose picture the desktop lost: the next frame is shown, changed or not.
void ShowAgain();
}  // namespace Screen
