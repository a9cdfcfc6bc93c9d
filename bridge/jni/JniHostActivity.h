// The host interface of the phone build: every request looks up the host activity class's
// static getInstance, calls it for the live activity, looks up the named instance method and
// calls it. A failed lookup (or a null activity) makes the request "method missing". Used
// from the main thread only, as every request of the game is.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

#include "bridge/HostActivity.h"

class JniHostActivity : public HostActivity {
  public:
    // Keeps a global reference to the host activity class.
    JniHostActivity(JavaVM* vm, jclass hostClass);
    ~JniHostActivity() override;
    JniHostActivity(const JniHostActivity&) = delete;
    JniHostActivity& operator=(const JniHostActivity&) = delete;

    bool showExitDialog() override;
    bool showToast(const std::string& text) override;
    bool postGreenPrivacey() override;
    bool callLogin() override;
    bool buyDiamondSend(int productId) override;
    bool buyWithSdkSend(int productId, int kind) override;
    bool setPayType(int type) override;
    bool showMoreGame() override;
    bool showExchangeDialog() override;

    std::optional<int> getGreenPrivacy() override;
    std::optional<int> getIsLoginIn() override;
    std::optional<std::string> getVersionName() override;
    std::optional<std::string> getChannelID() override;
    std::optional<std::string> getExchangeCode() override;
    std::optional<std::string> getDeviceId() override;

  private:
    class BoundMethod;

    // The environment of the calling thread, attaching it to the VM when needed.
    JNIEnv* currentEnv() const;
    std::optional<BoundMethod> bind(const char* name, const char* signature) const;
    bool callVoid(const char* name, const char* signature, const jvalue* args) const;
    std::optional<int> callInt(const char* name) const;
    std::optional<std::string> callString(const char* name) const;

    JavaVM* m_vm;
    jclass m_class;  // global reference
};
