// The desktop game's presenter for the host: toasts drawn over the running scene for two
// seconds, the exit question and the sandbox "支付" sheet as modal sheets (HostSheet).
// Main thread; every call needs a running scene and does nothing (logged) without one.
#pragma once

#include "engine/base/WeakPtr.h"
#include "engine/scene/Node.h"
#include "host/HostPresenter.h"

class EnginePresenter : public HostPresenter {
  public:
    static constexpr float kToastSeconds = 2;
    // Over every screen, its panels, dialogs and message strips.
    static constexpr int kZOrder = 20000;
    static constexpr const char* kExitQuestion = "确定要退出游戏吗？";

    void showToast(const std::string& text) override;
    void showExitDialog(std::function<void()> onConfirm) override;
    void showPaySheet(const SandboxProduct& product, std::function<void()> onConfirm,
                      std::function<void()> onCancel) override;

    // The sheet's text: the product's name and price.
    static std::string payText(const SandboxProduct& product);

  private:
    // A new toast replaces the one still shown.
    engine::WeakPtr<engine::Node> m_toast;
};
