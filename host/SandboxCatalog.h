// What the sandbox store sells: the game's product ids with a name and a price for the
// payment sheet. The game never sends a price; the store asks what the mall and the gift bags
// show (tests hold the two together).
#pragma once

#include <optional>
#include <string>

struct SandboxProduct {
    int productId;
    std::string name;
    int priceYuan;
};

// The product, or nothing for an id the store does not sell.
std::optional<SandboxProduct> FindSandboxProduct(int productId);
