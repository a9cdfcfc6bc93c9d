// The desktop host as the page uses it. The page comes in two data packages: the start screen's
// and, asked for once the start screen shows, what only the lobby and the screens after it use
// (app/web/later-assets.txt). The account counts as logged in only once the second is in, so
// the start screen, which asks once a second until it is, opens the lobby with everything the
// lobby draws and plays at hand.
#pragma once

#include <optional>

#include "host/DesktopHost.h"

class PageHost : public DesktopHost {
  public:
    using DesktopHost::DesktopHost;

    std::optional<int> getIsLoginIn() override;
};
