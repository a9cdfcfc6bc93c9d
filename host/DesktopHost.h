// The desktop's stand-in for the phone's host application: privacy consent and login, the
// version name, an installation identifier for orders, the remote switches from a local
// file, toasts and the exit dialog through a presenter, and the sandbox store. Its files are
// in the writable directory (host/README.md). Lives as long as the game runs; main thread.
#pragma once

#include <string>

#include "bridge/HostActivity.h"
#include "host/HostSettings.h"
#include "host/SandboxStore.h"

class HostPresenter;

class DesktopHost : public HostActivity {
  public:
    // Reads the settings and the installation identifier from the writable directory. The
    // presenter (not owned) may be null: toasts are then dropped, the exit dialog does not
    // open and every purchase fails.
    explicit DesktopHost(HostPresenter* presenter);

    // Hands the remote switch file to the game through dealParamList, the first time only;
    // without the file nothing is sent and the defaults stand.
    void deliverRemoteSwitches();
    // What the exit question's confirm does (and closing the window): the game is told
    // (exitConfirm) and the director ends. Nothing is saved here: every change of the record
    // was saved when it happened.
    static void confirmExit();

    bool showExitDialog() override;
    bool showToast(const std::string& text) override;
    bool postGreenPrivacey() override;
    bool callLogin() override;
    bool buyDiamondSend(int productId) override;

    std::optional<int> getGreenPrivacy() override;
    std::optional<int> getIsLoginIn() override;
    std::optional<std::string> getVersionName() override;
    std::optional<std::string> getDeviceId() override;

  private:
    HostPresenter* m_presenter;
    std::string m_directory;
    HostSettings m_settings;
    std::string m_installationId;
    bool m_loggedIn;
    bool m_switchesDelivered = false;
    SandboxStore m_store;
};
