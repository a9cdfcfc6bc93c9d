// What each product id is worth. The ids travel unchanged to the host and back; only the
// coins credited on success are the game's business here.
#pragma once

inline constexpr int kFirstProductId = 1;
inline constexpr int kLastProductId = 7;

inline constexpr bool IsKnownProduct(int productId) {
    return productId >= kFirstProductId && productId <= kLastProductId;
}

// Coins credited when the host reports the purchase; 0 for an id the game does not sell.
inline constexpr int CoinsForProduct(int productId) {
    constexpr int kCoins[] = {60000, 120000, 250000, 400000, 200000, 270000, 350000};
    return IsKnownProduct(productId) ? kCoins[productId - kFirstProductId] : 0;
}
