#include "table/TableLayout.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "profile/Preferences.h"

namespace table_layout {
namespace {

engine::Size visible() {
    return engine::Director::getInstance()->getVisibleSize();
}

// Side bands (left and right seats) around the middle of the height.
float bandBottom() {
    return visible().height / 2 - 154;
}
float bandTop() {
    return visible().height / 2 + 143;
}

constexpr float kSideHandPitch = 21;  // standing side tiles, seen edge-on
constexpr float kSideMeldPitch = 18;  // three of these and a gap fill three hand places
constexpr float kSideMeldBlock = 63;  // = 3 x kSideHandPitch
constexpr float kSideDiscardPitch = 21;
constexpr float kSideColumnX = 154;   // hand and melds of the left seat (right: mirrored)
constexpr float kSideDiscardX = 206;  // first discard row of the left seat
constexpr float kSideDiscardRowGap = 33;

constexpr float kFlatDiscardScale = 0.56f;  // bottom and top discards
constexpr float kLargeFlatDiscardScale = 0.6f;
// Larger tiles keep the plain pitch and row gap: each covers the side edge of its neighbour
// and the lower row the front edge of the row behind, as tiles lie on a real table. Wider
// rows would run into the side seats' discard columns and the wall counter.
constexpr float kFlatDiscardPitch = 26.5f;
constexpr float kFlatDiscardRowGap = 33;
constexpr float kFlatDiscardHeight = 36;  // the picture's height at kFlatDiscardScale
constexpr float kBottomDiscardY = 122;
constexpr float kTopDiscardFromTop = 80;
constexpr int kTopRowKept = 8;  // places of the top seat's third row clear of the wall counter

constexpr float kTopHandRightX = 658;
constexpr float kTopHandPitch = 30;
constexpr float kTopRowFromTop = 29;
constexpr float kTopMeldLeft = 220;
constexpr float kTopMeldWidth = 29;  // picture 47 wide at 0.62
constexpr float kTopMeldBlock = 95;

constexpr float kBottomMeldLeft = 14;
constexpr float kBottomMeldWidth = 42.3f;  // picture 47 wide at 0.9
constexpr float kBottomMeldBlock = 136;
constexpr float kBottomMeldY = 31;

constexpr float kClaimScale = 0.62f;  // medallions 100 across
constexpr float kClaimPitch = 66;
constexpr float kClaimFromRight = 33;
constexpr float kClaimBottomRowY = 155;       // clear of a raised tile of the hand (top at 121)
constexpr float kRightPanelAboveMiddle = 55;  // leaves the corner below it to the claim buttons

constexpr float kFlowerPigWarningHeight = 21;
constexpr float kFlowerPigWarningPadding = 24;  // the strip's width beyond its text

constexpr float kTingPanelFromRight = 13;  // inside the frame's wooden edge
constexpr float kTingPanelBottom = 123;    // clear of a raised tile of the hand

constexpr float kDrawnGap = 8;
constexpr float kStackLift = 8;  // the fourth tile of a gang lies on the middle one

// The human's hand view: at 0.2 of the width at 0.8; larger, moved left so that its drawn tile
// (at 0.92 of the width in the view) ends 5 units inside the right edge.
constexpr float kHandViewScale = 0.8f;
constexpr float kLargeHandViewScale = 0.84f;
constexpr float kHandViewX = 0.2f;
constexpr float kHandRightMargin = 5;
constexpr float kDrawnTileInView = 0.92f;
constexpr float kHandTileWidth = 63 * 1.25f;

// How much larger the flat discards are drawn than at the plain size.
float flatGrowth() {
    return largeTiles() ? kLargeFlatDiscardScale / kFlatDiscardScale : 1.0f;
}

int depth(float y) {
    return static_cast<int>(-std::lround(y));
}

Place at(float x, float y, float scale) {
    return {{x, y}, scale, depth(y)};
}

float mirrorX(float x) {
    return visible().width - x;
}

}  // namespace

bool largeTiles() {
    return Preferences::current().largeTiles;
}

float handViewScale() {
    return largeTiles() ? kLargeHandViewScale : kHandViewScale;
}

float handViewX() {
    const float W = visible().width;
    if (!largeTiles()) {
        return kHandViewX * W;
    }
    const float drawnRight = (kDrawnTileInView * W + kHandTileWidth / 2) * kLargeHandViewScale;
    return W - kHandRightMargin - drawnRight;
}

engine::Rect flowerPigWarningBox(float textWidth) {
    const float width = textWidth + kFlowerPigWarningPadding;
    const float secondRowTop =
        kBottomDiscardY + kFlatDiscardRowGap + kFlatDiscardHeight * flatGrowth() / 2;
    return engine::Rect((visible().width - width) / 2, secondRowTop, width,
                        kFlowerPigWarningHeight);
}

float handScale(int seat) {
    return seat == SEAT_TOP ? 0.75f : discardScale(seat);
}

float meldScale(int seat) {
    switch (seat) {
        case SEAT_BOTTOM:
            return 0.9f;
        case SEAT_TOP:
            return 0.62f;
        default:
            return 0.5f;
    }
}

float discardScale(int seat) {
    if (seat == SEAT_BOTTOM || seat == SEAT_TOP) {
        return largeTiles() ? kLargeFlatDiscardScale : kFlatDiscardScale;
    }
    return 0.5f;
}

float laidDownScale(int seat) {
    return seat == SEAT_TOP ? 0.75f : discardScale(seat);
}

Place handPlace(int seat, int k) {
    const float H = visible().height;
    switch (seat) {
        // Both side hands stand up from the band's foot, their melds hang from its top: the
        // melds lie beside their own seat's panel, away from the human's (below the left one).
        case SEAT_LEFT:
            return at(kSideColumnX, bandBottom() + 10 + kSideHandPitch * k, handScale(seat));
        case SEAT_RIGHT:
            return at(mirrorX(kSideColumnX), bandBottom() + 10 + kSideHandPitch * k,
                      handScale(seat));
        default:
            return at(kTopHandRightX - kTopHandPitch * k, H - kTopRowFromTop, handScale(seat));
    }
}

Place drawnPlace(int seat, int shown) {
    Place place = handPlace(seat, shown);
    switch (seat) {
        case SEAT_LEFT:
        case SEAT_RIGHT:
            place.position.y += kDrawnGap;
            break;
        default:
            place.position.x -= kDrawnGap;
            break;
    }
    place.z = depth(place.position.y);
    return place;
}

Place meldPlace(int seat, int meld, int j) {
    const bool stacked = j == 3;
    const int slot = stacked ? 1 : j;
    const float H = visible().height;
    Place place;
    switch (seat) {
        case SEAT_BOTTOM:
            place = at(kBottomMeldLeft + kBottomMeldWidth / 2 + kBottomMeldBlock * meld +
                           kBottomMeldWidth * slot,
                       kBottomMeldY, meldScale(seat));
            break;
        case SEAT_TOP:
            place =
                at(kTopMeldLeft + kTopMeldWidth / 2 + kTopMeldBlock * meld + kTopMeldWidth * slot,
                   H - kTopRowFromTop, meldScale(seat));
            break;
        case SEAT_LEFT:
            place = at(kSideColumnX, bandTop() - 6 - kSideMeldBlock * meld - kSideMeldPitch * slot,
                       meldScale(seat));
            break;
        default:
            place =
                at(mirrorX(kSideColumnX),
                   bandTop() - 6 - kSideMeldBlock * meld - kSideMeldPitch * slot, meldScale(seat));
            break;
    }
    if (stacked) {
        place.position.y += kStackLift;
        place.z += 100;
    }
    return place;
}

Place discardPlace(int seat, int k) {
    int row = k / 14;
    int j = k % 14;
    const float W = visible().width;
    const float H = visible().height;
    const float rowStart = W / 2 - 6.5f * kFlatDiscardPitch;
    if (seat == SEAT_TOP && row == 2) {
        // The middle of the top seat's third row is where the wall counter stands. The row
        // keeps its four places on either side of the counter; the rest continue the first
        // row beyond its start, where the felt is free.
        if (j >= kTopRowKept) {
            row = 0;
            j = kTopRowKept - 1 - j;
        } else if (j >= kTopRowKept / 2) {
            j += 14 - kTopRowKept;
        }
    }
    switch (seat) {
        case SEAT_BOTTOM:
            return at(rowStart + kFlatDiscardPitch * j, kBottomDiscardY + kFlatDiscardRowGap * row,
                      discardScale(seat));
        case SEAT_TOP:
            return at(W - rowStart - kFlatDiscardPitch * j,
                      H - kTopDiscardFromTop - kFlatDiscardRowGap * row, discardScale(seat));
        case SEAT_LEFT:
            return at(kSideDiscardX + kSideDiscardRowGap * row,
                      bandTop() - 12 - kSideDiscardPitch * j, discardScale(seat));
        default:
            return at(mirrorX(kSideDiscardX + kSideDiscardRowGap * row),
                      bandBottom() + 12 + kSideDiscardPitch * j, discardScale(seat));
    }
}

Place enlargedPlace(int seat) {
    const float H = visible().height;
    const float W = visible().width;
    constexpr float kScale = 1.333f;
    Place place;
    switch (seat) {
        case SEAT_BOTTOM:
            place = at(W / 2 + 120, H / 2 - 30, kScale);
            break;
        case SEAT_LEFT:
            place = at(W / 2 - 130, H / 2 - 30, kScale);
            break;
        case SEAT_TOP:
            place = at(W / 2 - 120, H / 2 + 90, kScale);
            break;
        default:
            place = at(W / 2 + 120, H / 2 + 90, kScale);
            break;
    }
    place.z = 1000;
    return place;
}

Place panelPlace(int seat) {
    const float H = visible().height;
    const float W = visible().width;
    constexpr float kScale = 0.75f;
    switch (seat) {
        case SEAT_BOTTOM:
            return {{44, 0.36f * H}, kScale, 0};
        case SEAT_LEFT:
            return {{44, 0.36f * H + 140}, kScale, 0};
        case SEAT_TOP:
            return {{175, H - 54}, kScale, 0};
        default:
            return {{W - 72, H / 2 + kRightPanelAboveMiddle}, kScale, 0};
    }
}

Place claimButtonPlace(int slot) {
    const int column = slot % 2;
    const int row = slot / 2;
    const float x = visible().width - kClaimFromRight - kClaimPitch * (1 - column);
    return {{x, kClaimBottomRowY + kClaimPitch * (1 - row)}, kClaimScale, 0};
}

engine::Vec2 tingPanelCorner() {
    return {visible().width - kTingPanelFromRight, kTingPanelBottom};
}

}  // namespace table_layout
