// A host that writes every request it gets into a journal and answers queries with set
// values. Each query can be left out to play a host lacking that method.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bridge/HostActivity.h"

// Lets a test check which requests were made and in what order. Each action becomes one line of
// text, the method name followed by its arguments, which note() appends to the public journal
// before reporting success. Queries return the public optional fields and leave the journal
// untouched.
class RecordingHost : public HostActivity {
  public:
    bool showExitDialog() override { return note("showExitDialog"); }
    bool showToast(const std::string& text) override { return note("showToast " + text); }
    bool postGreenPrivacey() override { return note("postGreenPrivacey"); }
    bool callLogin() override { return note("callLogin"); }
    bool buyDiamondSend(int id) override { return note("buyDiamondSend " + std::to_string(id)); }
    // Arguments follow in call order, parted by single spaces: id 7 and kind 2 give
    // "buyWithSdkSend 7 2".
    bool buyWithSdkSend(int id, int kind) override {
        return note("buyWithSdkSend " + std::to_string(id) + " " + std::to_string(kind));
    }
    bool setPayType(int type) override { return note("setPayType " + std::to_string(type)); }
    bool showMoreGame() override { return note("showMoreGame"); }
    bool showExchangeDialog() override { return note("showExchangeDialog"); }

    std::optional<int> getGreenPrivacy() override { return privacy; }
    std::optional<int> getIsLoginIn() override { return login; }
    std::optional<std::string> getVersionName() override { return version; }
    std::optional<std::string> getChannelID() override { return channel; }
    std::optional<std::string> getExchangeCode() override { return exchangeCode; }
    std::optional<std::string> getDeviceId() override { return deviceId; }

    // Empty until a test sets them; an empty one makes its query return nullopt, which is not the
    // same as a set 0 or "".
    std::optional<int> privacy, login;
    std::optional<std::string> version, channel, exchangeCode, deviceId;
    std::vector<std::string> journal;

  private:
    bool note(const std::string& entry) {
        journal.push_back(entry);
        return true;
    }
};
