// Where the tiles and panels of each seat lie, as the table is seen from the bottom seat.
// Each seat keeps its hand, melds and discards along its own side: the hand at the edge, the
// discards in rows of 14 toward the centre. The bottom and top hands shrink from the left as
// melds are made, and the melds take the room they leave; the side hands stand up from the foot
// of their column and their melds hang from its top, beside the seat's own panel (so the left
// seat's melds are not taken for the human's, whose panel stands lower), so nothing overlaps at any
// count (13 hand tiles, four melds, three full rows of discards). Bottom and top seats keep their
// distance to their own screen edge; the side seats and the centre follow the middle of the visible
// height, so a taller screen only adds felt between them.
#pragma once

#include "engine/base/Geometry.h"

namespace table_layout {

enum Seat { SEAT_BOTTOM = 0, SEAT_LEFT = 1, SEAT_TOP = 2, SEAT_RIGHT = 3 };

struct Place {
    engine::Vec2 position;
    float scale = 1;
    int z = 0;  // tiles nearer the viewer (lower on screen) are drawn over farther ones
};

// The larger tiles and text of the preferences (large_tiles), read as the views are built: the
// human's hand and the bottom and top seats' discards a step larger, the seats' names and coins
// too. The side seats' discards keep their size: their columns have no room to spare.
bool largeTiles();

// Where the desk puts the human's hand view (its bottom edge at 0): its x and its scale. The
// larger hand moves left so that its drawn tile still ends inside the right edge.
float handViewX();
float handViewScale();

// Scale of the pictures per use, for the scales the views choose themselves.
float handScale(int seat);  // playing (backs); seat 0 is the hand view's own
float meldScale(int seat);
float discardScale(int seat);
// A computer seat's hand laid open after a win, and its winning tile. The side seats lay theirs
// at the discards' size: fourteen lying tiles fit their column only at that size, each covering
// no more than the front edge of the one above.
float laidDownScale(int seat);

// Hand sprite k of a computer seat (k = 0 holds the highest tile).
Place handPlace(int seat, int k);
// The drawn (or winning) tile of a computer seat, just past its `shown` hand tiles.
Place drawnPlace(int seat, int shown);
// Tile j (0-3) of meld i of any seat; the fourth lies on the middle one.
Place meldPlace(int seat, int meld, int j);
// The k-th discard of a seat in the order they were thrown.
Place discardPlace(int seat, int k);
// The enlarged latest discard of a seat.
Place enlargedPlace(int seat);
// The flower-pig warning's strip around a line of text `textWidth` wide: centred, in the band
// between the top of the human's second discard row (28 tiles; a third row is rare) and the
// foot of the enlarged discards, covering none of them.
engine::Rect flowerPigWarningBox(float textWidth);
// The centre of a seat's player panel, and the panel's scale.
Place panelPlace(int seat);
// The claim buttons in reading order (碰 杠 / 胡 过): a two-by-two block in the bottom-right
// corner, above the hand's raised tiles and below the right seat's panel. Along the middle of
// the bottom half every place covers the human's discard rows or a side seat's discards.
Place claimButtonPlace(int slot);
// The bottom-right corner of the winning-tile panel: the claim buttons' corner, which the panel
// leaves while they show. It grows upward from above the hand's raised tiles toward the right
// seat's panel, beside that seat's hand; over the middle of the bottom half it would cover the
// human's discard rows, and beside them a side seat's discards.
engine::Vec2 tingPanelCorner();

}  // namespace table_layout
