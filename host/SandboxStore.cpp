#include "host/SandboxStore.h"

#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "bridge/HostCallbacks.h"
#include "host/HostPresenter.h"
#include "host/SandboxCatalog.h"

namespace {

// A browser page has only its main thread; the report is made there, and still takes effect
// at the next frame.
void Report(const std::function<void()>& report) {
#ifdef __EMSCRIPTEN__
    report();
#else
    std::thread(report).join();
#endif
}

}  // namespace

SandboxStore::SandboxStore() : m_open(std::make_shared<bool>(true)) {}

void SandboxStore::buy(int productId, HostPresenter* presenter) {
    const std::optional<SandboxProduct> product = FindSandboxProduct(productId);
    if (!product || !presenter) {
        Report([] { orderfaild(); });
        return;
    }
    // One answer per sheet: a second tap (or both buttons) must not pay twice.
    auto answered = std::make_shared<bool>(false);
    auto answer = [open = std::weak_ptr<bool>(m_open), answered](auto report) {
        return [open, answered, report] {
            if (*answered || open.expired()) {
                return;
            }
            *answered = true;
            Report(report);
        };
    };
    presenter->showPaySheet(*product, answer([productId] { orderSuccess(productId); }),
                            answer([] { orderfaild(); }));
}
