// A presenter that draws nothing: it keeps what the host asked it to show, with the
// callbacks, so that a test can play the player's answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/HostPresenter.h"

class RecordingPresenter : public HostPresenter {
  public:
    struct PaySheet {
        SandboxProduct product;
        std::function<void()> confirm, cancel;
    };

    void showToast(const std::string& text) override { toasts.push_back(text); }
    void showExitDialog(std::function<void()> onConfirm) override {
        exitDialogs.push_back(std::move(onConfirm));
    }
    void showPaySheet(const SandboxProduct& product, std::function<void()> onConfirm,
                      std::function<void()> onCancel) override {
        paySheets.push_back({product, std::move(onConfirm), std::move(onCancel)});
    }

    std::vector<std::string> toasts;
    std::vector<std::function<void()>> exitDialogs;
    std::vector<PaySheet> paySheets;
};
