// The screens' side of a completed purchase. The host's reports receiver (GameHostReports) has
// already credited the coins and queued the product; the screen that runs (lobby or mall) takes
// one entry a frame and announces it, whatever it is and wherever it was bought, once.
#pragma once

#include <string>

class Sprite_MessageBox;

namespace engine {
class Node;
}

// What the player is told when the purchase completes: "购买成功，获得" + coins + "金币" for a
// coin pack, the bag's own sentence for a gift bag; "" for an id the game does not sell.
std::string PurchaseAnnouncement(int productId);

// Takes the oldest queued purchase, if any, and announces it on `screen`: a bought gift bag's
// panel on the screen closes and the time-limited bag is marked bought; the purchase is
// counted once for the top-up missions (growth counter 0), the record saved and the sentence
// shown for two seconds in `messages`. An id the game does not sell is dropped without a word
// (it was never credited).
void AnnounceNextPurchase(engine::Node* screen, Sprite_MessageBox* messages);
