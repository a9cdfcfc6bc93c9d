#include "app/web/BrowserPage.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, mountStorage, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    Module.storage = { ready: false, busy: false, again: false };
    FS.syncfs(true, function(error) {
        if (error) {
            console.warn("mahjong: the browser's storage cannot be read; starting afresh", error);
        }
        Module.storage.ready = true;
    });
});

EM_JS(int, storageReady, (), {
    return Module.storage && Module.storage.ready ? 1 : 0;
});

EM_JS(void, persistStorage, (), {
    const storage = Module.storage;
    if (storage.busy) {
        storage.again = true;
        return;
    }
    storage.busy = true;
    const copy = function() {
        storage.again = false;
        FS.syncfs(false, function(error) {
            if (error) {
                console.warn("mahjong: the browser's storage cannot be written", error);
            }
            if (storage.again) {
                copy();
            } else {
                storage.busy = false;
            }
        });
    };
    copy();
});

EM_JS(int, pageWidth, (), { return window.innerWidth; });
EM_JS(int, pageHeight, (), { return window.innerHeight; });

EM_JS(int, turnNoticeShown, (), {
    return document.body.classList.contains("upright") ? 1 : 0;
});

EM_JS(void, showEndedNotice, (), {
    document.body.classList.add("ended");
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
