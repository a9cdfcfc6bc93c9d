// What the desktop host puts on screen: toasts, its exit dialog and the sandbox payment
// sheet. The game's interface draws them; headless runs and tests use a presenter that
// only records the calls. The host calls these on the main thread, and the presenter calls
// the callbacks there too, at most one of them per sheet (later calls are ignored).
#pragma once

#include <functional>
#include <string>

#include "host/SandboxCatalog.h"

class HostPresenter {
  public:
    virtual ~HostPresenter() = default;

    // A short notice over the running scene.
    virtual void showToast(const std::string& text) = 0;
    // A modal question whether to quit; onConfirm quits, closing the dialog otherwise does
    // nothing.
    virtual void showExitDialog(std::function<void()> onConfirm) = 0;
    // The modal "支付" sheet naming the product and its price.
    virtual void showPaySheet(const SandboxProduct& product, std::function<void()> onConfirm,
                              std::function<void()> onCancel) = 0;
};
