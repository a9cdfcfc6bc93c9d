#include "host/SandboxStore.h"

#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "bridge/HostCallbacks.h"
#include "host/HostPresenter.h"
#include "host/SandboxCatalog.h"

class SandboxStore::Workers {
  public:
    ~Workers() { join(); }

    // Runs the report on a new thread. The previous worker is joined first: it is done in an
    // instant, and waiting keeps the reports in the order the player gave the answers. A
    // browser page has only its main thread; the report is made there, and still takes
    // effect at the next frame.
    void start(std::function<void()> report) {
#ifdef __EMSCRIPTEN__
        report();
#else
        join();
        m_thread = std::thread(std::move(report));
#endif
    }

    void join() {
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

  private:
    std::thread m_thread;
};

SandboxStore::SandboxStore() : m_workers(std::make_shared<Workers>()) {}

SandboxStore::~SandboxStore() = default;

void SandboxStore::waitForReports() {
    m_workers->join();
}

void SandboxStore::buy(int productId, HostPresenter* presenter) {
    const std::optional<SandboxProduct> product = FindSandboxProduct(productId);
    if (!product || !presenter) {
        m_workers->start([] { orderfaild(); });
        return;
    }
    // One answer per sheet: a second tap (or both buttons) must not pay twice.
    auto answered = std::make_shared<bool>(false);
    auto answer = [weak = std::weak_ptr<Workers>(m_workers), answered](auto report) {
        return [weak, answered, report] {
            std::shared_ptr<Workers> workers = weak.lock();
            if (*answered || !workers) {
                return;
            }
            *answered = true;
            workers->start(report);
        };
    };
    presenter->showPaySheet(*product, answer([productId] { orderSuccess(productId); }),
                            answer([] { orderfaild(); }));
}
