// Opens a web address in the user's browser: xdg-open started directly (no shell), for http
// and https addresses only.
#pragma once

#include <functional>
#include <string>

namespace engine::ui {

// http:// or https:// followed by at least one character, with no spaces or control bytes.
bool isOpenableAddress(const std::string& address);
// Refused addresses are logged and not opened. Returns whether a browser was started.
bool openInBrowser(const std::string& address);
// Replaces how an accepted address is opened (tests); nullptr restores xdg-open.
void setBrowserLauncherForTesting(std::function<bool(const std::string&)> launcher);

}  // namespace engine::ui
