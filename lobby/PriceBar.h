// The price strip of the mall's cards and the gift bags: the red bar "img_sc_bar.png" with the
// currency mark and the price in the mall's price digits, so that a buyer sees what a product
// costs before the host's payment opens. Needs the mall's atlas ("Image/Mall.plist").
#pragma once

#include "engine/render/Sprite.h"

// The bar (named "priceBar") holding the mark and the price (a char-map label named "price");
// null when a picture is missing.
engine::Sprite* CreatePriceBar(int yuan);
