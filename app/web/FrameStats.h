// How long the game's frames take in the page: the work of each animation callback, without
// the browser's wait for the next one. The page's probe reports them (PageProbe.cpp).
#pragma once

#include <string>

void RecordFrameTime(double milliseconds);
// Every turn of the page's frame loop since it started, never reset; each draws a picture
// unless the game is in the background. The browser test reads it at the browser's animation
// frames to count the pictures that reach the screen.
long FramesRun();
// Resets the figures; the next frames are counted afresh.
void ResetFrameTimes();
// "frames mean-ms max-ms" of the frames since the last reset.
std::string FrameTimesSummary();
