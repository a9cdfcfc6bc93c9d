// What each product id is worth and costs. The ids travel unchanged to the host and back; the
// coins credited on success and the price the game shows before the host's payment opens are
// the game's business here (the host is never sent a price).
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

// The price in yuan the mall's cards and the gift bags show; 0 for an id the game does not sell.
inline constexpr int PriceForProduct(int productId) {
    constexpr int kYuan[] = {6, 10, 20, 30, 20, 25, 30};
    return IsKnownProduct(productId) ? kYuan[productId - kFirstProductId] : 0;
}
