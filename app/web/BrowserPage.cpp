/*
 * Bridges the C++ game to the page's JavaScript: the EM_JS bodies run in the browser, and the
 * plain functions at the end wrap them. The storage calls share Module.storage, which mountStorage
 * creates, so mounting must come before persisting. Copies finish asynchronously, so the game
 * polls StorageReady() instead of waiting inside a call.
 */
#include "app/web/BrowserPage.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, mountStorage, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    Module.storage = { ready: false, busy: false, again: false };
    // Only the tab that plays reads the storage: another tab's game may still be writing it.
    Module.whenPlaying(function() {
        // With true, syncfs copies from IndexedDB into the in-memory folder; false, in
        // persistStorage, copies the other way.
        FS.syncfs(true, function(error) {
            if (error) {
                console.warn("mahjong: the browser's storage cannot be read; starting afresh",
                             error);
            }
            // Set after a failed read too, or the game would wait for the storage forever.
            Module.storage.ready = true;
        });
    });
});

EM_JS(int, storageReady, (), {
    return Module.storage && Module.storage.ready ? 1 : 0;
});

EM_JS(void, persistStorage, (), {
    const storage = Module.storage;
    if (storage.busy) {
        // Requests during a copy collapse into one flag: three saves meanwhile cause a single
        // further copy.
        storage.again = true;
        return;
    }
    storage.busy = true;
    const copy = function() {
        // Cleared before the copy starts, so a save arriving during it sets the flag again and is
        // not lost.
        storage.again = false;
        FS.syncfs(false, function(error) {
            if (error) {
                console.warn("mahjong: the browser's storage cannot be written", error);
            }
            if (storage.again) {
                copy();
            } else {
                // Stays true across chained copies, since releasePlay waits for it to fall before
                // letting go.
                storage.busy = false;
            }
        });
    };
    copy();
});

EM_JS(void, askForLaterAssets, (), {
    Module.loadLaterAssets();
});

EM_JS(int, laterAssetsReady, (), {
    return Module.laterAssetsReady ? 1 : 0;
});

EM_JS(int, pageWidth, (), { return window.innerWidth; });
EM_JS(int, pageHeight, (), { return window.innerHeight; });

EM_JS(int, turnNoticeShown, (), {
    return document.body.classList.contains("upright") ? 1 : 0;
});

EM_JS(void, showEndedNotice, (), {
    document.body.classList.add("ended");
});

EM_JS(void, showHandedOverNotice, (), {
    document.body.classList.add("handed-over");
});

// Once the last save has reached the storage, another tab may play.
EM_JS(void, releasePlay, (), {
    const release = function() {
        if (Module.storage && Module.storage.busy) {
            setTimeout(release, 50);
        } else if (Module.releasePlay) {
            Module.releasePlay();
        }
    };
    release();
});
// clang-format on

void MountBrowserStorage(const std::string& folder) {
    mountStorage(folder.c_str());
}

bool StorageReady() {
    return storageReady() != 0;
}

void PersistBrowserStorage() {
    persistStorage();
}

void AskForLaterAssets() {
    askForLaterAssets();
}

bool LaterAssetsReady() {
    return laterAssetsReady() != 0;
}

int PageWidth() {
    return pageWidth();
}

int PageHeight() {
    return pageHeight();
}

bool TurnNoticeShown() {
    return turnNoticeShown() != 0;
}

void ShowGameEndedNotice() {
    showEndedNotice();
}

void ShowHandedOverNotice() {
    showHandedOverNotice();
}

void ReleasePlay() {
    releasePlay();
}
