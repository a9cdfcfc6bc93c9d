// The host application as the game sees it: one method per request the game can make of it.
// A host implements the methods it offers; every other one keeps the default answer "method
// missing", which makes the request do nothing (and a query answer nothing). The phone build
// forwards to the real host through JNI, the desktop build answers itself.
#pragma once

#include <optional>
#include <string>

class HostActivity {
  public:
    virtual ~HostActivity() = default;

    // Requests: true when the host has the method (and so ran it), false when it is missing.
    virtual bool showExitDialog() { return false; }
    virtual bool showToast(const std::string& /*text*/) { return false; }
    virtual bool postGreenPrivacey() { return false; }
    virtual bool callLogin() { return false; }
    virtual bool buyDiamondSend(int /*productId*/) { return false; }
    virtual bool buyWithSdkSend(int /*productId*/, int /*kind*/) { return false; }
    virtual bool setPayType(int /*type*/) { return false; }
    virtual bool showMoreGame() { return false; }
    virtual bool showExchangeDialog() { return false; }

    // Queries: the host's answer, or nothing when the method is missing.
    virtual std::optional<int> getGreenPrivacy() { return std::nullopt; }
    virtual std::optional<int> getIsLoginIn() { return std::nullopt; }
    virtual std::optional<std::string> getVersionName() { return std::nullopt; }
    virtual std::optional<std::string> getChannelID() { return std::nullopt; }
    virtual std::optional<std::string> getExchangeCode() { return std::nullopt; }
    // The analytics SDK's device identifier, part of every order identifier.
    virtual std::optional<std::string> getDeviceId() { return std::nullopt; }
};

// The live host, or null when there is none (every request then does nothing). The
// application installs it at start-up; the pointer is not owned.
void SetHostActivity(HostActivity* host);
HostActivity* GetHostActivity();
