// The lobby's gift bags: what its three buttons and the start-up offer open and the one-time rule
// of the time-limited bag (PaidGiftQueue.h announces a bag once its purchase completes).
// `lobby` is the screen the panels are laid over; `messages` its message strip.
#pragma once

class Sprite_MessageBox;

namespace engine {
class Node;
}

inline constexpr int kTimeLimitGiftBag = 5;
inline constexpr int kHappyGiftBag = 6;
inline constexpr int kLuxuryGiftBag = 7;

inline constexpr const char* kTimeLimitBoughtMessage =
    "不好意思，您已经购买了该礼包\n该礼包只能购买1次";

// The bag's panel over the lobby, above its own buttons and below its message strip; with the
// remote switch IsShowBuy off, straight to payment instead. Does not look at the one-time flag.
void ShowGiftBag(engine::Node* lobby, int productId);
// The time-limited bag's button: the one-time message when the player has bought it already,
// else its panel.
void ShowTimeLimitGiftBagOnce(engine::Node* lobby, Sprite_MessageBox* messages);
// The start-up offer: with IsShowStart N > 0 and a start-up count that is a multiple of N,
// the time-limited bag, or the luxury bag once the time-limited one is bought.
void ShowGiftBagByStartupTime(engine::Node* lobby);
