/*
 * Shows the melds, discards and computer hands by switching pictures on sprites made once in init.
 * The update calls take chairs, seatOf turns them into seats, and the sprite lists are indexed by
 * seat; seat 0 has no hand or drawn tile here, so hand updates skip it. showCard records the tile
 * and its face on the sprite, and later steps read them back: SetHU lays a hand down from those
 * codes, and HighlightFace matches them. A hand must be filled before its drawn tile is placed,
 * because the count of visible hand sprites gives the position.
 */
#include "table/DeskCardsBatch.h"

#include <algorithm>

#include "rules/CommonFunction.h"
#include "table/TableLayout.h"
#include "table/TileAtlases.h"

using table_layout::Place;

namespace {

// Picture codes per seat (bottom, left, top, right) for each use.
constexpr CARDTYPE kHandPlaying[4] = {0, 1, 2, 3};
// Entry 0 of the hand, winning and drawn tables only keeps the index equal to the seat, since seat
// 0 has no such sprites.
constexpr CARDTYPE kHandLaidDown[4] = {24, 25, 26, 27};
constexpr CARDTYPE kWinningTile[4] = {16, 13, 14, 15};
constexpr CARDTYPE kDrawnTile[4] = {16, 17, 18, 19};
constexpr CARDTYPE kMeldFaceUp[4] = {4, 5, 6, 7};
constexpr CARDTYPE kMeldFaceDown[4] = {8, 9, 10, 11};
constexpr CARDTYPE kDiscard[4] = {12, 13, 14, 15};
constexpr CARDTYPE kEnlarged = 28;

constexpr int kMeldsShown = DeskCardsBatch::kMeldSprites / 4;

// The mark on the latest discard: the timer's pointer, turned to point down at the tile.
const char* const kMarkPicture = "img_yxz_bg02.png";
constexpr float kMarkScale = 0.6f;

void showCard(Card* card, uint8_t tile, CARDTYPE type, bool faceUp = true) {
    card->m_tile = tile;
    card->m_faceUp = faceUp;
    card->setDisplayFrameName(CommonFunction::GetImageByByte(type, tile));
}

Card* placedCard(engine::Node* parent, CARDTYPE type, const Place& place) {
    Card* card = Card::cardWithFrameName(CommonFunction::GetImageByByte(type, 0));
    if (card) {
        card->setPosition(place.position);
        card->setScale(place.scale);
        parent->addChild(card, place.z);
    }
    return card;
}

}  // namespace

DeskCardsBatch::~DeskCardsBatch() = default;

int DeskCardsBatch::seatOf(uint8_t chair) const {
    return CommonFunction::GetChair(m_viewChair, chair);
}

// With 42 sprites, discard 0 of seat 0 is sprite 41 and discard 41 is sprite 0. buildSeat and
// SetCardTable share this mapping, so the k-th discard appears at the k-th place at every seat.
int DeskCardsBatch::discardSlot(int seat, int k) {
    return seat == 0 || seat == 1 ? kDiscardSprites - 1 - k : k;
}

bool DeskCardsBatch::buildSeat(int seat) {
    if (seat != 0) {
        for (int k = 0; k < kHandSprites; ++k) {
            Card* card = placedCard(this, kHandPlaying[seat], table_layout::handPlace(seat, k));
            if (!card) {
                return false;
            }
            m_hands[seat].emplace_back(card);
        }
        Card* drawn = placedCard(this, kDrawnTile[seat], table_layout::drawnPlace(seat, 13));
        if (!drawn) {
            return false;
        }
        m_drawn[seat] = drawn;
    }
    for (int i = 0; i < kMeldSprites; ++i) {
        Card* card =
            placedCard(this, kMeldFaceUp[seat], table_layout::meldPlace(seat, i / 4, i % 4));
        if (!card) {
            return false;
        }
        m_melds[seat].emplace_back(card);
    }
    // Sized first because seats 0 and 1 are filled from the end.
    m_discards[seat].resize(kDiscardSprites);
    for (int k = 0; k < kDiscardSprites; ++k) {
        Card* card = placedCard(this, kDiscard[seat], table_layout::discardPlace(seat, k));
        if (!card) {
            return false;
        }
        m_discards[seat][discardSlot(seat, k)] = card;
    }
    const Place enlarged = table_layout::enlargedPlace(seat);
    OutCard* out = OutCard::outCardWithFrameName(CommonFunction::GetImageByByte(kEnlarged, 0));
    if (!out) {
        return false;
    }
    out->setPosition(enlarged.position);
    out->setScale(kEnlargedScale);
    addChild(out, enlarged.z);
    m_enlarged[seat] = out;
    return true;
}

bool DeskCardsBatch::init() {
    if (!Node::init()) {
        return false;
    }
    loadTableAtlases();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!buildSeat(seat)) {
            return false;
        }
    }
    // It has no parent until the first discard; m_lastMark holds the reference that keeps it alive
    // while it moves between tiles.
    m_lastMark = engine::Sprite::createWithSpriteFrameName(kMarkPicture);
    if (!m_lastMark) {
        return false;
    }
    m_lastMark->setRotation(180);
    m_lastMark->setAnchorPoint(engine::Vec2(0.5f, 1));  // the tip
    m_lastMark->setVisible(false);
    return true;
}

void DeskCardsBatch::showHandTile(int seat, Card* card, uint8_t tile, bool laidDown) {
    // laidDown doubles as the face-up flag. A standing back still stores its real tile, which
    // SetHU needs later, but HighlightFace ignores it.
    showCard(card, tile, laidDown ? kHandLaidDown[seat] : kHandPlaying[seat], laidDown);
    card->setScale(laidDown ? table_layout::laidDownScale(seat) : table_layout::handScale(seat));
}

int DeskCardsBatch::shownHandTiles(int seat) const {
    int shown = 0;
    for (const auto& card : m_hands[seat]) {
        shown += card->isVisible() ? 1 : 0;
    }
    return shown;
}

void DeskCardsBatch::fillHand(int seat, const PLAYER_DATA& player, bool laidDown) {
    int k = 0;
    for (int suit = PAI_TONG; suit >= PAI_WAN; --suit) {
        const uint8_t* list = player.suitList[suit];
        // list[0] holds the count and the tiles start at 1, read from last to first. With a count
        // of 3 and INVALID_BYTE in entry 3, entry 2 takes the next free sprite and entry 1 the one
        // after. Tiles beyond 13 are not shown.
        for (int i = std::min<int>(list[0], LIST_MAX_TILES); i >= 1 && k < kHandSprites; --i) {
            if (list[i] != INVALID_BYTE) {
                showHandTile(seat, m_hands[seat][k++].get(), list[i], laidDown);
            }
        }
    }
    // Sprites left from a longer hand must go, or they would show old tiles and shift the drawn
    // tile's place.
    for (; k < kHandSprites; ++k) {
        m_hands[seat][k]->setVisible(false);
    }
}

void DeskCardsBatch::showWinningTile(int seat, uint8_t tile) {
    Card* drawn = m_drawn[seat].get();
    showCard(drawn, tile, kWinningTile[seat]);
    drawn->setScale(table_layout::laidDownScale(seat));
    // Needs the hand filled first: with 7 tiles showing, the winning tile goes to drawn place 7.
    drawn->setPosition(table_layout::drawnPlace(seat, shownHandTiles(seat)).position);
}

void DeskCardsBatch::SetCardHand(const PLAYER_DATA players[4]) {
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        const int seat = seatOf(chair);
        const PLAYER_DATA& player = players[chair];
        if (seat != 0 && player.state != PS_LEFT) {
            fillHand(seat, player, player.huCount != 0);
        }
    }
}

void DeskCardsBatch::RevealHands(const PLAYER_DATA players[4]) {
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        const int seat = seatOf(chair);
        const PLAYER_DATA& player = players[chair];
        // A chair that left the table laid its hand down when it won.
        if (seat == 0 || player.state == PS_LEFT) {
            continue;
        }
        fillHand(seat, player, true);
        // Codes from MAX_CARD_CODE up count as no drawn tile, so the sprite is hidden rather than
        // left with an earlier one.
        if (player.drawnCard < MAX_CARD_CODE) {
            showWinningTile(seat, player.drawnCard);
        } else {
            m_drawn[seat]->setVisible(false);
        }
    }
}

void DeskCardsBatch::SetHU(uint8_t chair, uint8_t tile, bool show) {
    const int seat = seatOf(chair);
    if (seat == 0) {
        return;
    }
    for (auto& card : m_hands[seat]) {
        // Hidden sprites may hold old codes, and showHandTile would make them visible.
        if (card->isVisible()) {
            showHandTile(seat, card.get(), card->m_tile, true);
        }
    }
    if (show) {
        showWinningTile(seat, tile);
    }
    m_drawn[seat]->setVisible(show);
}

void DeskCardsBatch::SetCardStand(const STAND_CARD melds[4]) {
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        const int seat = seatOf(chair);
        const STAND_CARD& stand = melds[chair];
        const int count = std::min<int>(stand.meldCount, kMeldsShown);
        for (int m = 0; m < kMeldsShown; ++m) {
            Card* block[4];
            for (int j = 0; j < 4; ++j) {
                block[j] = m_melds[seat][4 * m + j].get();
                // Each block is cleared first, so a meld that is gone or has three tiles leaves no
                // old sprite showing.
                block[j]->setVisible(false);
            }
            if (m >= count) {
                continue;
            }
            const uint8_t kind = stand.meldKind[m];
            const uint8_t tile = stand.meldCard[m];
            // Relies on the gang kinds being numbered from MELD_MINGGANG up, above the three-tile
            // kinds.
            const int shown = kind >= MELD_MINGGANG ? 4 : 3;
            for (int j = 0; j < shown; ++j) {
                // A concealed gang shows three backs and its fourth tile face up, so HighlightFace
                // can match only that one.
                const bool faceDown = kind == MELD_ANGANG && j < 3;
                showCard(block[j], tile, faceDown ? kMeldFaceDown[seat] : kMeldFaceUp[seat],
                         !faceDown);
            }
        }
    }
}

void DeskCardsBatch::MoCardActive(uint8_t chair, uint8_t tile) {
    const int seat = seatOf(chair);
    if (seat == 0) {
        return;
    }
    Card* drawn = m_drawn[seat].get();
    if (tile == INVALID_BYTE) {
        drawn->setVisible(false);
        return;
    }
    // Stored as not face up, so HighlightFace cannot give away what was drawn.
    showCard(drawn, tile, kDrawnTile[seat], false);
    drawn->setScale(table_layout::handScale(seat));
    drawn->setPosition(table_layout::drawnPlace(seat, shownHandTiles(seat)).position);
}

void DeskCardsBatch::SetCardTable(uint8_t chair, int count, const uint8_t* tiles) {
    const int seat = seatOf(chair);
    const int n = std::clamp(count, 0, kDiscardSprites);
    for (int k = 0; k < n; ++k) {
        Card* card = m_discards[seat][discardSlot(seat, k)].get();
        // Only the first hidden place is filled: with 5 shown and a count of 7, this call adds
        // tiles[5] and the next adds tiles[6].
        if (!card->isVisible()) {
            showCard(card, tiles[k], kDiscard[seat]);
            markLastDiscard(card);
            return;
        }
    }
}

void DeskCardsBatch::OutCardAction(const PLAYER_DATA players[4], const OUTED_CARD& outCard) {
    // Runs before the check, so an invalid discard just clears the enlarged tiles.
    SetAllOutCardHide();
    if (outCard.chair >= GAME_PLAYER || outCard.card == INVALID_BYTE) {
        return;
    }
    const int seat = seatOf(outCard.chair);
    if (seat != 0) {
        SetCardHand(players);
        m_drawn[seat]->setVisible(false);
    }
    showCard(m_enlarged[seat].get(), outCard.card, kEnlarged);
}

void DeskCardsBatch::SetAllOutCardHide() {
    for (auto& out : m_enlarged) {
        out->setVisible(false);
    }
}

void DeskCardsBatch::markLastDiscard(Card* card) {
    engine::Sprite* mark = m_lastMark.get();
    if (mark->getParent() != card) {
        mark->removeFromParent();
        card->addChild(mark);
    }
    // Turned half round about its tip, it stands above the tile pointing down at its top edge.
    const engine::Size size = card->getContentSize();
    mark->setPosition(size.width / 2, size.height);
    // The mark inherits the tile's scale, so dividing cancels it: on a tile at 0.5 it gets 1.2 and
    // is drawn at 0.6.
    mark->setScale(kMarkScale / card->getScale());
    mark->setVisible(true);
}

template <typename Visit>
void DeskCardsBatch::forEachTile(Visit visit) {
    for (int seat = 0; seat < kSeats; ++seat) {
        for (auto* list : {&m_hands[seat], &m_melds[seat], &m_discards[seat]}) {
            for (auto& card : *list) {
                visit(card.get());
            }
        }
        if (m_drawn[seat]) {
            visit(m_drawn[seat].get());
        }
        visit(m_enlarged[seat].get());
    }
}

const engine::Color3B DeskCardsBatch::kHighlight(255, 232, 130);

void DeskCardsBatch::HighlightFace(uint8_t tile) {
    forEachTile([tile](Card* card) {
        const bool lit = tile != INVALID_BYTE && card->m_faceUp && card->m_tile == tile;
        // Every non-matching sprite is set back to white, which also removes the tint of the
        // previous call.
        card->setColor(lit ? kHighlight : engine::Color3B::WHITE);
    });
}
