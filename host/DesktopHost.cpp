/*
 * Answers the game's requests on a desktop. Consent, automatic login and the installation id are
 * backed by files in the writable directory, while dialogs and toasts go to the presenter, which
 * may be null: the request then shows nothing and still returns true.
 */
#include "host/DesktopHost.h"

#include "base/WriteLog.h"
#include "bridge/HostCallbacks.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "host/HostPresenter.h"
#include "host/InstallationId.h"
#include "host/RemoteSwitchFile.h"

// Members initialise in the order the class declares them, so m_directory has to come before
// m_settings and m_installationId, and m_settings before m_loggedIn.
DesktopHost::DesktopHost(HostPresenter* presenter)
    : m_presenter(presenter),
      m_directory(engine::FileUtils::getInstance().getWritablePath()),
      m_settings(m_directory + HostSettings::kFileName),
      m_installationId(LoadOrCreateInstallationId(m_directory + kInstallationIdFileName)),
      m_loggedIn(m_settings.flag(HostSettings::kAutoLogin)) {}

void DesktopHost::deliverRemoteSwitches() {
    if (m_switchesDelivered) {
        return;
    }
    // Set before the read, so a file that gives no values is not tried again.
    m_switchesDelivered = true;
    if (const auto values = ReadRemoteSwitchFile(m_directory + kRemoteSwitchFileName)) {
        dealParamList(values->data(), values->size());
    }
}

bool DesktopHost::showExitDialog() {
    if (m_presenter) {
        m_presenter->showExitDialog(confirmExit);
    }
    return true;
}

void DesktopHost::confirmExit() {
    // The game is told of the exit before the director is ended.
    exitConfirm();
    engine::Director::getInstance()->end();
}

bool DesktopHost::showToast(const std::string& text) {
    if (m_presenter) {
        m_presenter->showToast(text);
    }
    return true;
}

bool DesktopHost::postGreenPrivacey() {
    if (!m_settings.setFlag(HostSettings::kPrivacyAccepted, true)) {
        // The consent holds for this run; the next run asks again.
        WriteLog("privacy consent: cannot write %s", HostSettings::kFileName);
    }
    return true;
}

bool DesktopHost::callLogin() {
    // Kept in memory only; the next start takes its value from kAutoLogin again.
    m_loggedIn = true;
    return true;
}

bool DesktopHost::buyDiamondSend(int productId) {
    m_store.buy(productId, m_presenter);
    return true;
}

std::optional<int> DesktopHost::getGreenPrivacy() {
    return m_settings.flag(HostSettings::kPrivacyAccepted) ? 1 : 0;
}

std::optional<int> DesktopHost::getIsLoginIn() {
    return m_loggedIn ? 1 : 0;
}

std::optional<std::string> DesktopHost::getVersionName() {
    return MAHJONG_VERSION_NAME;
}

std::optional<std::string> DesktopHost::getDeviceId() {
    return m_installationId;
}
