// The two ways the desktop game runs: in a window on the wall clock, or headless on a virtual
// clock. Both carry out the application's start-up, open the first scene and play a script if one
// is given. They return the process's exit status.
#pragma once

class AppDelegate;
struct GameOptions;

int RunInWindow(AppDelegate& app, const GameOptions& options);
int RunHeadless(AppDelegate& app, const GameOptions& options);
