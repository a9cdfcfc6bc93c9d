// What the game asks of the web page around it: the browser's storage under the writable
// folder, the size of the page's window, and the notice shown once the game has ended. The
// page's own script (shell.html) holds the other half of each call.
#pragma once

#include <string>

// Mounts the browser's storage (IndexedDB) at `folder`; once this tab is the one that plays
// (shell.html: one tab at a time), copies what an earlier visit stored into it.
// StorageReady() turns true when the copy is done.
void MountBrowserStorage(const std::string& folder);
bool StorageReady();
// Copies the folder back to the browser's storage. Copies never overlap: one asked for while
// another runs follows it, so the last save always reaches the storage.
void PersistBrowserStorage();

// The second data package (app/web/later-assets.txt): asked for once, after the start screen
// shows; ready once its files are in place under the assets folder.
void AskForLaterAssets();
bool LaterAssetsReady();

// The page's visible size in CSS pixels.
int PageWidth();
int PageHeight();

// The page covers the game with its notice to turn a phone held upright.
bool TurnNoticeShown();

// The player confirmed the exit question: the page says the tab can be closed.
void ShowGameEndedNotice();
// Another tab took the game over: the page says it plays there now.
void ShowHandedOverNotice();
// This tab plays no more: once its last save is stored, another tab may play.
void ReleasePlay();
