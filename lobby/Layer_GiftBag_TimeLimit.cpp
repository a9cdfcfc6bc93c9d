/*
 * Fills in the shared panel for product 5, its glow at the screen's centre.
 */
#include "lobby/Layer_GiftBag_TimeLimit.h"

bool Layer_GiftBag_TimeLimit::init() {
    return initWithLook(
        {"Layer_GiftBag_TimeLimit", 5, "img_lb_bg01.png", engine::Vec2(0.5f, 0.5f), 0.162f, 0.7f});
}
