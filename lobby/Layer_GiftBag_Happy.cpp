/*
 * Fills in the shared panel for product 6, its glow a little above the centre.
 */
#include "lobby/Layer_GiftBag_Happy.h"

bool Layer_GiftBag_Happy::init() {
    return initWithLook(
        {"Layer_GiftBag_Happy", 6, "img_lb_bg02.png", engine::Vec2(0.5f, 0.6f), 0.141f, 0.75f});
}
