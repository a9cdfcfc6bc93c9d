// The desktop's payment: a purchase request opens the presenter's payment sheet; its confirm
// reports orderSuccess and its cancel orderfaild, each from a worker thread of its own, as a
// phone's payment service answers from a thread of its own.
#pragma once

#include <memory>

class HostPresenter;

class SandboxStore {
  public:
    SandboxStore();
    // Waits for a worker still reporting.
    ~SandboxStore();
    SandboxStore(const SandboxStore&) = delete;
    SandboxStore& operator=(const SandboxStore&) = delete;

    // Shows the sheet for the product. A product the store does not sell, or no presenter to
    // ask the player, is a failed purchase.
    void buy(int productId, HostPresenter* presenter);
    // Waits until every answer given so far has been reported to the game (it takes effect
    // at the next frame).
    void waitForReports();

  private:
    // The worker thread. Shared with the sheet's callbacks, which a presenter may keep
    // after the store is gone; they then report nothing.
    class Workers;
    std::shared_ptr<Workers> m_workers;
};
