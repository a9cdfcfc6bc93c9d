#include "host/SandboxCatalog.h"

std::optional<SandboxProduct> FindSandboxProduct(int productId) {
    // At the prices the mall's cards and the gift-bag panels show.
    static const SandboxProduct kProducts[] = {
        {1, "60000金币", 6}, {2, "120000金币", 10}, {3, "250000金币", 20}, {4, "400000金币", 30},
        {5, "限时礼包", 20}, {6, "欢乐礼包", 25},   {7, "富豪礼包", 30},
    };
    for (const SandboxProduct& product : kProducts) {
        if (product.productId == productId) {
            return product;
        }
    }
    return std::nullopt;
}
