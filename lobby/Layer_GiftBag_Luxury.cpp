/*
 * Fills in the shared panel for product 7, its glow a little right of the centre.
 */
#include "lobby/Layer_GiftBag_Luxury.h"

bool Layer_GiftBag_Luxury::init() {
    return initWithLook(
        {"Layer_GiftBag_Luxury", 7, "img_lb_bg03.png", engine::Vec2(0.55f, 0.6f), 0.1686f, 0.8f});
}
