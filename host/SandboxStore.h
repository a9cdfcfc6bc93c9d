// The desktop's payment: a purchase request opens the presenter's payment sheet; its confirm
// reports orderSuccess and its cancel orderfaild from a thread of its own, as a phone's
// payment service answers from a thread of its own. The store waits for that thread, so the
// answer is handed to the game before the frame goes on and takes effect at the next frame,
// on any machine and on the virtual clock alike.
#pragma once

#include <memory>

class HostPresenter;

class SandboxStore {
  public:
    SandboxStore();
    SandboxStore(const SandboxStore&) = delete;
    SandboxStore& operator=(const SandboxStore&) = delete;

    // Shows the sheet for the product. A product the store does not sell, or no presenter to
    // ask the player, is a failed purchase.
    void buy(int productId, HostPresenter* presenter);

  private:
    // Held by the sheet's callbacks, which a presenter may keep after the store is gone; they
    // then report nothing.
    std::shared_ptr<bool> m_open;
};
