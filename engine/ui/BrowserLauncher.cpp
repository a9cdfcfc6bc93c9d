/*
 * Checks that an address is http or https without blanks or control bytes, then hands it to the
 * replacement launcher if one is set, or else to xdg-open in a detached process. The replacement
 * is process-wide state, and the check comes first in either case.
 */
#include "engine/ui/BrowserLauncher.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "engine/base/Log.h"

namespace engine::ui {

namespace {

// An empty function stands for the default, xdg-open.
std::function<bool(const std::string&)>& launcher() {
    static std::function<bool(const std::string&)> instance;
    return instance;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return text.size() > i;
}

// Two forks so the browser is nobody's child to wait for: the middle process exits at once
// and is reaped here, the grandchild becomes init's.
bool spawnXdgOpen(const std::string& address) {
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()),
                                  nullptr};
            execvp("xdg-open", argv);
            // Reached only if execvp fails. _exit skips the exit handlers and stream flushing that
            // belong to the original process.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool isOpenableAddress(const std::string& address) {
    if (!startsWithNoCase(address, "http://") && !startsWithNoCase(address, "https://")) {
        return false;
    }
    // Unsigned, so bytes from 0x80 up pass instead of comparing as negative and being refused.
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

bool openInBrowser(const std::string& address) {
    if (!isOpenableAddress(address)) {
        logMessage("web view: refused to open a non-web address");
        return false;
    }
    return launcher() ? launcher()(address) : spawnXdgOpen(address);
}

void setBrowserLauncherForTesting(std::function<bool(const std::string&)> replacement) {
    launcher() = std::move(replacement);
}

}  // namespace engine::ui
