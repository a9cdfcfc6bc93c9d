/*
 * Answers 0 until the later assets are ready, then defers to DesktopHost.
 */
#include "app/web/PageHost.h"

#include "app/web/BrowserPage.h"

std::optional<int> PageHost::getIsLoginIn() {
    if (!LaterAssetsReady()) {
        return 0;
    }
    return DesktopHost::getIsLoginIn();
}
