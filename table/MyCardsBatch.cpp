/*
 * Draws the human's hand as a row of tile sprites and turns touches on them into a choice for the
 * desk. SetMyCard lays out the row and returns to the normal selection mode; setEnableCard,
 * ChooseCardAfterAction and autoSelExchangeCard switch that mode, so they have to come after it.
 * The mode decides which tiles a touch can reach and whether it throws or exchanges. A throw runs
 * from touchBegan through touchMoved to touchEnded, which reports the tile to the desk. In an
 * exchange the raised tiles themselves are the answer, read by getSelExchangeCard.
 */
#include "table/MyCardsBatch.h"

#include <algorithm>
#include <utility>

#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "rules/CommonFunction.h"
#include "rules/ForcedChoices.h"
#include "table/DeskActions.h"
#include "table/HintMark.h"
#include "table/TileAtlases.h"

namespace {

constexpr CARDTYPE kUpright = 0;
constexpr CARDTYPE kUprightDrawn = 16;
constexpr CARDTYPE kLaidDown = 24;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(80, 80, 80);
constexpr uint8_t kGhostOpacity = 150;

constexpr int kGhostZ = 100;
// The received mark, in the tile's own units (the tile is drawn at about 1:1 on the table).
constexpr float kReceivedMarkSize = 20;
constexpr float kReceivedMarkInset = 5;
const engine::Color4B kReceivedMarkColour(210, 30, 20, 255);

float visibleWidth() {
    return engine::Director::getInstance()->getVisibleSize().width;
}

uint8_t suitOf(uint8_t tile) {
    return CommonFunction::GetCardTypeByContent(tile);
}

// Calls f(tile) for the tiles of one suit list in list order (lowest first).
template <class F>
void forEachTile(const PLAYER_DATA& player, int suit, F&& f) {
    // Entry 0 of a suit list holds its length and the tiles start at index 1. The length is capped
    // at LIST_MAX_TILES so that a bad count can't read too far.
    const uint8_t* list = player.suitList[suit];
    const int count = std::min<int>(list[0], LIST_MAX_TILES);
    for (int i = 1; i <= count; ++i) {
        if (list[i] != INVALID_BYTE) {
            f(list[i]);
        }
    }
}

engine::Node* jiaoMark(MyCard* card) {
    return card->getChildByTag(MyCardsBatch::kJiaoTag);
}

engine::Node* hintMark(MyCard* card) {
    return card->getChildByTag(MyCardsBatch::kHintTag);
}

engine::Label* receivedMark(const MyCard* card) {
    return dynamic_cast<engine::Label*>(card->getChildByTag(MyCardsBatch::kReceivedTag));
}

// The hint arrow stands above the place of the jiao mark, so both can show at once.
void placeMarks(MyCard* card) {
    // Both marks must already be children of the tile, since they are looked up by tag and used
    // without a null check. With a tile 100 high and a jiao mark 30 high, the jiao mark stands at
    // 100 and the hint at 132.
    const engine::Size size = card->getContentSize();
    engine::Node* jiao = jiaoMark(card);
    jiao->setPosition(size.width / 2, size.height);
    hintMark(card)->setPosition(size.width / 2, size.height + jiao->getContentSize().height + 2);
}

// Gives the tile its picture and keeps its jiao mark on the middle of its top edge.
void showTile(MyCard* card, uint8_t tile, CARDTYPE type, float scale) {
    card->m_tile = tile;
    // The new picture sets the tile's state to resting but leaves its position alone, so a tile
    // that was raised still stands high. SetMyCard and setMoCard therefore call placeAt
    // afterwards.
    card->setDisplayFrameName(CommonFunction::GetImageByByte(type, tile));
    card->setScale(scale);
    if (jiaoMark(card) && hintMark(card)) {
        placeMarks(card);
    }
}

}  // namespace

MyCardsBatch::~MyCardsBatch() = default;

engine::Vec2 MyCardsBatch::handPosition(int k) {
    // Places count from the right: k = 0 is the rightmost hand tile, and each further k lies one
    // pitch to the left.
    return {0.79f * visibleWidth() - static_cast<float>(k) * kPitch, kTileHeight / 2};
}

MyCard* MyCardsBatch::makeTile() {
    // The picture of tile 1 only gives the sprite a size; showTile puts the real one in later.
    MyCard* card = MyCard::MyCardWithFrameName(CommonFunction::GetImageByByte(kUpright, 1));
    if (!card) {
        return nullptr;
    }
    card->setScale(kPlayScale);
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("img_yxz_zi_jiao.png");
    if (!mark) {
        return nullptr;
    }
    // Anchored at its bottom middle, so the mark stands on the tile's top edge instead of
    // straddling it.
    mark->setAnchorPoint(engine::Vec2(0.5f, 0));
    mark->setVisible(false);
    card->addChild(mark, 1, kJiaoTag);
    engine::Sprite* hint = makeHintMark();
    if (!hint) {
        return nullptr;
    }
    card->addChild(hint, 1, kHintTag);
    // A red character in the face's top-left corner, where the pictures leave white.
    auto* received = engine::Label::createWithSystemFont("", "", kReceivedMarkSize);
    if (!received) {
        return nullptr;
    }
    received->setTextColor(kReceivedMarkColour);
    received->setAnchorPoint(engine::Vec2(0, 1));
    received->setPosition(kReceivedMarkInset, card->getContentSize().height - kReceivedMarkInset);
    received->setVisible(false);
    card->addChild(received, 1, kReceivedTag);
    // Comes after both marks are attached, because placeMarks finds them by tag. The tile joins
    // the batch last, so a failure further up leaves no half-built tile in it.
    placeMarks(card);
    addChild(card);
    return card;
}

bool MyCardsBatch::init() {
    if (!Node::init()) {
        return false;
    }
    loadTableAtlases();
    for (int k = 0; k < kHandSprites; ++k) {
        MyCard* card = makeTile();
        if (!card) {
            return false;
        }
        card->placeAt(handPosition(k));
        // The hand index runs against k: k = 0 gives 12 and k = 12 gives 0. From k = 13 on the
        // difference would be negative and wrap in a uint8_t, so it is held at 0.
        card->m_handIndex = static_cast<uint8_t>(std::max(0, 12 - k));
        m_cards.emplace_back(card);
    }
    MyCard* drawn = makeTile();
    if (!drawn) {
        return false;
    }
    drawn->placeAt(engine::Vec2(0.92f * visibleWidth(), kTileHeight / 2));
    drawn->m_handIndex = DRAWN_CARD_POS;
    m_drawnCard = drawn;
    // The drawn tile goes in last, behind the hand tiles stored from right to left. Searches from
    // the back of m_cards therefore meet the drawn tile first and then the hand from its left end.
    m_cards.emplace_back(drawn);

    MyCard* ghost = MyCard::MyCardWithFrameName(CommonFunction::GetImageByByte(kUpright, 1));
    if (!ghost) {
        return false;
    }
    // With the anchor at the bottom middle, the dragged copy stands above the finger and stays in
    // sight. It is kept out of m_cards, so it can't be hit, greyed or marked.
    ghost->setAnchorPoint(engine::Vec2(0.5f, 0));
    ghost->setScale(kPlayScale);
    ghost->setOpacity(kGhostOpacity);
    addChild(ghost, kGhostZ);
    m_dragGhost = ghost;

    m_voidSuit = INVALID_BYTE;
    m_won = false;
    m_selected = nullptr;
    m_haveSelExCard = false;
    return true;
}

// ---- drawing ------------------------------------------------------------------------------

void MyCardsBatch::SetMyCard(const PLAYER_DATA& player) {
    m_shownHand = player;
    m_selectMode = SEL_NORMAL;
    // Dropping the pointer is enough for a hand tile: placeAt below puts it back in the row and at
    // rest.
    m_selected = nullptr;
    m_tapToThrow = nullptr;
    m_exchangePicks.clear();
    m_dragGhost->setVisible(false);
    // The marks were set for the tiles of the last draw; relaid tiles move between sprites
    // (a discard at the time-out comes here without a touch), so each draw sets them anew.
    clearJiao();
    clearHint();
    int k = 0;
    // Places fill from the right, so suits and tiles are taken highest first and the row reads
    // upward from the left. With tiles 1 and 2 in the lowest suit and a single tile t in the
    // highest, t gets k = 0, 2 gets k = 1 and 1 gets k = 2, which shows as 1, 2, t.
    for (int suit = PAI_TONG; suit >= PAI_WAN; --suit) {
        std::vector<uint8_t> tiles;
        forEachTile(player, suit, [&](uint8_t tile) { tiles.push_back(tile); });
        for (auto it = tiles.rbegin(); it != tiles.rend() && k < kHandSprites; ++it, ++k) {
            MyCard* card = m_cards[k].get();
            showTile(card, *it, m_won ? kLaidDown : kUpright, m_won ? kWonScale : kPlayScale);
            card->m_handIndex = static_cast<uint8_t>(std::max(0, 12 - k));
            card->setColor(kWhite);
            card->placeAt(handPosition(k));
        }
    }
    for (; k < kHandSprites; ++k) {
        m_cards[k]->setVisible(false);
    }
    m_drawnCard->setColor(kWhite);
    // Has to follow the layout, because the marks are matched to the tiles the sprites show now.
    // m_received outlives the redraw, so received tiles keep their mark when they move to another
    // sprite.
    showReceivedMarks();
}

void MyCardsBatch::setMoCard(uint8_t tile) {
    MyCard* drawn = m_drawnCard.get();
    if (tile == INVALID_BYTE) {
        drawn->setVisible(false);
        drawn->m_tile = INVALID_BYTE;
        return;
    }
    showTile(drawn, tile, m_won ? kLaidDown : kUprightDrawn, m_won ? kWonScale : kPlayScale);
    drawn->placeAt(engine::Vec2(0.92f * visibleWidth(), kTileHeight / 2));
}

void MyCardsBatch::MoCardActive(const PLAYER_DATA& player) {
    // The drawn tile is set first because setEnableCard works from the visible tiles: a drawn tile
    // of the void suit must count among the choices.
    setMoCard(player.drawnCard);
    setEnableCard();
}

void MyCardsBatch::hideMoCard() {
    // The tile value stays in the sprite, unlike setMoCard with INVALID_BYTE, so code that asks
    // for the drawn tile has to check visibility too.
    m_drawnCard->setVisible(false);
}

void MyCardsBatch::enableOnly(const std::vector<MyCard*>& enabled) {
    // The list is kept as well as the colours: candidates reads it in the gang and void-suit
    // modes, so a grey tile is also out of reach of a touch.
    m_enabledCards = enabled;
    for (auto& card : m_cards) {
        const bool on = std::find(enabled.begin(), enabled.end(), card.get()) != enabled.end();
        card->setColor(on ? kWhite : kGrey);
    }
}

std::vector<MyCard*> MyCardsBatch::voidSuitChoices() const {
    std::vector<MyCard*> shown;
    std::vector<MyCard*> voidTiles;
    for (const auto& card : m_cards) {
        if (card->isVisible()) {
            shown.push_back(card.get());
            if (suitOf(card->m_tile) == m_voidSuit) {
                voidTiles.push_back(card.get());
            }
        }
    }
    // Tiles of the void suit have to go first. While one is shown only those may be chosen; once
    // none is left, every shown tile may.
    return voidTiles.empty() ? shown : voidTiles;
}

void MyCardsBatch::setEnableCard() {
    // Until a void suit is known nothing is restricted, and mode and colours stay as they were.
    if (m_voidSuit == INVALID_BYTE) {
        return;
    }
    m_selectMode = SEL_VOID_SUIT;
    enableOnly(voidSuitChoices());
}

void MyCardsBatch::ChooseCardAfterAction(const uint8_t tiles[4]) {
    m_selectMode = SEL_GANG_PICK;
    std::vector<MyCard*> offered;
    for (auto& card : m_cards) {
        // An INVALID_BYTE among the four entries must not match a sprite that holds no tile. Every
        // copy of an offered tile is enabled, not just one.
        if (card->isVisible() && card->m_tile != INVALID_BYTE &&
            std::find(tiles, tiles + 4, card->m_tile) != tiles + 4) {
            offered.push_back(card.get());
        }
    }
    enableOnly(offered);
}

void MyCardsBatch::refreshJiao(int count, const uint8_t* candidates) {
    clearJiao();
    // One sprite is marked per candidate, the first match in m_cards, so with several copies it is
    // the rightmost one in the hand and the drawn tile comes last.
    for (int i = 0; i < std::min(count, LIST_MAX_TILES); ++i) {
        for (auto& card : m_cards) {
            if (card->isVisible() && card->m_tile == candidates[i]) {
                jiaoMark(card.get())->setVisible(true);
                break;
            }
        }
    }
}

void MyCardsBatch::clearJiao() {
    for (auto& card : m_cards) {
        jiaoMark(card.get())->setVisible(false);
    }
}

void MyCardsBatch::showHint(uint8_t handIndex) {
    clearHint();
    for (auto& card : m_cards) {
        // Matched by hand index and not by tile value, which tells equal tiles apart.
        if (card->isVisible() && card->m_handIndex == handIndex) {
            hintMark(card.get())->setVisible(true);
            return;
        }
    }
}

void MyCardsBatch::clearHint() {
    for (auto& card : m_cards) {
        hintMark(card.get())->setVisible(false);
    }
}

MyCard* MyCardsBatch::hintedCard() const {
    for (const auto& card : m_cards) {
        if (hintMark(card.get())->isVisible()) {
            return card.get();
        }
    }
    return nullptr;
}

// ---- exchange -----------------------------------------------------------------------------

void MyCardsBatch::ForceSelExChangeCard(const PLAYER_DATA& player, uint8_t out[3]) {
    ExchangeTilesOfSmallestSuit(player, out);
}

void MyCardsBatch::autoSelExchangeCard(const PLAYER_DATA& player) {
    m_selectMode = SEL_EXCHANGE;
    // The tiles raised here are a suggestion: they are not entered in m_exchangePicks, and the
    // player's first pick clears them.
    m_exchangeTouched = false;
    m_exchangePicks.clear();
    uint8_t tiles[3];
    ForceSelExChangeCard(player, tiles);
    for (uint8_t tile : tiles) {
        for (auto it = m_cards.rbegin(); it != m_cards.rend(); ++it) {
            MyCard* card = it->get();
            // Requiring a resting tile makes equal tiles raise different sprites. For 5, 5, 7 the
            // first 5 raises one copy, and the second passes over it and raises the next.
            if (card->isVisible() && card->m_tile == tile &&
                card->getCardState() == MyCard::CS_RESTING) {
                card->onTouchIn();
                break;
            }
        }
    }
}

void MyCardsBatch::reSelExchangeCard() {
    for (auto& card : m_cards) {
        if (card->isVisible() && card->getCardState() == MyCard::CS_RAISED) {
            card->onTouchOut();
        }
    }
    m_exchangePicks.clear();
}

bool MyCardsBatch::getSelExchangeCard(uint8_t out[3]) {
    // Goes by the raised state and not by m_exchangePicks, so an untouched suggestion counts just
    // like the player's own picks. Unless exactly three tiles are raised, out and m_haveSelExCard
    // are left unchanged.
    std::vector<uint8_t> raised;
    for (auto it = m_cards.rbegin(); it != m_cards.rend(); ++it) {
        if ((*it)->isVisible() && (*it)->getCardState() == MyCard::CS_RAISED) {
            raised.push_back((*it)->m_tile);
        }
    }
    if (raised.size() != 3) {
        return false;
    }
    std::copy(raised.begin(), raised.end(), out);
    m_haveSelExCard = true;
    return true;
}

void MyCardsBatch::FocusChangeCard(const uint8_t tiles[3]) {
    std::vector<MyCard*> used;
    for (int i = 0; i < 3; ++i) {
        for (auto it = m_cards.rbegin(); it != m_cards.rend(); ++it) {
            MyCard* card = it->get();
            if (card->isVisible() && card->m_tile == tiles[i] &&
                std::find(used.begin(), used.end(), card) == used.end()) {
                used.push_back(card);
                // Raising first gives the slide its start: the tile jumps up and then sinks back
                // to the place onTouchIn remembered.
                card->onTouchIn();
                card->moveToEnd();
                break;
            }
        }
    }
}

void MyCardsBatch::markReceived(const uint8_t tiles[3], const std::string& from) {
    m_received.assign(tiles, tiles + 3);
    for (const auto& card : m_cards) {
        // Every sprite gets the text, since a later redraw may put a received tile on any of them;
        // showReceivedMarks decides which labels are seen.
        receivedMark(card.get())->setString(from);
    }
    showReceivedMarks();
}

void MyCardsBatch::clearReceived() {
    m_received.clear();
    showReceivedMarks();
}

void MyCardsBatch::showReceivedMarks() {
    std::vector<MyCard*> used;
    for (const auto& card : m_cards) {
        receivedMark(card.get())->setVisible(false);
    }
    // Each received tile claims one sprite not yet used, so two equal received tiles mark two
    // copies. A tile that has left the hand finds no match and is skipped.
    for (const uint8_t tile : m_received) {
        for (auto it = m_cards.rbegin(); it != m_cards.rend(); ++it) {
            MyCard* card = it->get();
            if (card->isVisible() && card->m_tile == tile &&
                std::find(used.begin(), used.end(), card) == used.end()) {
                used.push_back(card);
                receivedMark(card)->setVisible(true);
                break;
            }
        }
    }
}

std::vector<MyCard*> MyCardsBatch::markedReceived() const {
    std::vector<MyCard*> marked;
    for (const auto& card : m_cards) {
        if (card->isVisible() && receivedMark(card.get())->isVisible()) {
            marked.push_back(card.get());
        }
    }
    return marked;
}

// ---- forced choices -----------------------------------------------------------------------

MyCard* MyCardsBatch::GetForceOutCard() {
    // The hand as it is shown now: after a peng it was redrawn without a drawn tile.
    PLAYER_DATA shown = m_shownHand;
    // Visibility decides, because hideMoCard leaves the old tile value in the sprite.
    shown.drawnCard = m_drawnCard->isVisible() ? m_drawnCard->m_tile : INVALID_BYTE;
    const uint8_t position = ForcedDiscardPosition(shown, m_voidSuit);
    for (auto& card : m_cards) {
        if (card->isVisible() && card->m_handIndex == position) {
            return card.get();
        }
    }
    // Fallback when no visible sprite has the position the rules chose.
    return m_drawnCard.get();
}

uint8_t MyCardsBatch::ForceQingQue(const PLAYER_DATA& player) {
    // Only works out the suit; m_voidSuit stays as it is.
    return SuitWithFewestTiles(player);
}

// ---- touch --------------------------------------------------------------------------------

engine::Vec2 MyCardsBatch::toBatchSpace(const engine::Vec2& at) const {
    // Undoes the batch's own position and scale. With the batch at x = 100 and scale 0.5, a touch
    // at x = 300 becomes 400.
    return {(at.x - getPositionX()) / getScaleX(), (at.y - getPositionY()) / getScaleY()};
}

std::vector<MyCard*> MyCardsBatch::candidates() const {
    std::vector<MyCard*> list;
    if (m_selectMode == SEL_GANG_PICK || m_selectMode == SEL_VOID_SUIT) {
        for (MyCard* card : m_enabledCards) {
            // A tile may have been hidden after the list was made, as hideMoCard does with the
            // drawn one.
            if (card->isVisible()) {
                list.push_back(card);
            }
        }
        return list;
    }
    for (auto& card : m_cards) {
        if (card->isVisible()) {
            list.push_back(card.get());
        }
    }
    return list;
}

bool MyCardsBatch::isEnabled(const MyCard* card) const {
    const auto list = candidates();
    return std::find(list.begin(), list.end(), card) != list.end();
}

MyCard* MyCardsBatch::hitCard(const engine::Vec2& point) const {
    // Where tiles overlap, the first candidate wins, which in the hand is the one further right.
    for (MyCard* card : candidates()) {
        if (card->getBoundingBox().containsPoint(point)) {
            return card;
        }
    }
    return nullptr;
}

bool MyCardsBatch::isAboveCard(const MyCard* card, const engine::Vec2& point) const {
    // Measured from where the tile stands now, so for a raised tile the limit lies higher by
    // kRaiseHeight.
    return point.y > card->getBoundingBox().getMaxY();
}

bool MyCardsBatch::isOnHand(const engine::Vec2& location) const {
    // Tests all visible tiles, grey ones included, whereas hitCard sees only those that may be
    // chosen.
    const engine::Vec2 point = toBatchSpace(location);
    const auto under = [&](const MyCard* card) {
        return card && card->isVisible() && card->getBoundingBox().containsPoint(point);
    };
    return under(m_drawnCard.get()) ||
           std::any_of(m_cards.begin(), m_cards.end(),
                       [&](const engine::RefPtr<MyCard>& card) { return under(card.get()); });
}

MyCard* MyCardsBatch::cardAt(engine::Touch* touch) const {
    return hitCard(toBatchSpace(touch->getLocation()));
}

bool MyCardsBatch::touchBegan(engine::Touch* touch) {
    // A touch that begins off the hand is not the hand's: released above a raised tile, it
    // would otherwise throw that tile.
    if (!isOnHand(touch->getLocation())) {
        // With tap-again throwing, a tap beside the hand takes the selection back. In an exchange
        // the raised tiles are the player's picks and stay up.
        if (m_tapAgainThrows && m_selectMode != SEL_EXCHANGE) {
            dropSelection();
        }
        return false;
    }
    touchSelectCard(toBatchSpace(touch->getLocation()));
    return true;
}

void MyCardsBatch::touchSelectCard(const engine::Vec2& point) {
    MyCard* hit = hitCard(point);
    if (m_selectMode == SEL_EXCHANGE) {
        touchSelectExchange(hit, point);
        return;
    }
    if (!hit) {
        return;
    }
    if (m_tapAgainThrows && hit == m_selected && hit->getCardState() == MyCard::CS_RAISED) {
        m_tapToThrow = hit;  // stays raised; picked if the touch ends on it
        return;
    }
    // Lowering the previous tile first keeps a single tile raised outside the exchange.
    if (m_selected && m_selected != hit) {
        m_selected->onTouchOut();
    }
    m_selected = hit;
    hit->onTouched();
    // onTouched toggles, so touching the selected tile again lowers it when tap-again throwing is
    // off; a lowered tile must not stay selected.
    if (hit->getCardState() == MyCard::CS_RESTING) {
        m_selected = nullptr;
    }
}

void MyCardsBatch::touchSelectExchange(MyCard* hit, const engine::Vec2& point) {
    m_selected = nullptr;
    // Picks are checked before the limit of three, so that a full choice can still be changed by
    // taking one back.
    for (auto it = m_exchangePicks.begin(); it != m_exchangePicks.end(); ++it) {
        if ((*it)->getBoundingBox().containsPoint(point)) {
            (*it)->onTouchOut();
            m_exchangePicks.erase(it);
            return;
        }
    }
    if (m_exchangePicks.size() >= 3 || !hit) {
        return;
    }
    if (!m_exchangeTouched) {
        // The first touch drops the suggestion; touching a suggested tile only does that.
        m_exchangeTouched = true;
        // Read before reSelExchangeCard, which lowers every raised tile. With A, B and C
        // suggested, touching D lowers all three and picks D, while touching A lowers them and
        // picks nothing.
        const bool wasSuggested = hit->getCardState() == MyCard::CS_RAISED;
        reSelExchangeCard();
        if (wasSuggested) {
            return;
        }
    }
    m_exchangePicks.push_back(hit);
    hit->onTouched();
}

void MyCardsBatch::dropSelection() {
    m_tapToThrow = nullptr;
    if (m_selected) {
        m_selected->onTouchOut();
        m_selected = nullptr;
    }
}

void MyCardsBatch::touchMoved(engine::Touch* touch) {
    if (m_selectMode == SEL_EXCHANGE) {
        return;
    }
    const engine::Vec2 point = toBatchSpace(touch->getLocation());
    MyCard* ghost = m_dragGhost.get();
    // Once the finger has slid off without reaching another tile, further moves select nothing; it
    // takes a new touch.
    if (!m_selected) {
        ghost->setVisible(false);
        return;
    }
    if (ghost->m_tile != m_selected->m_tile) {
        ghost->m_tile = m_selected->m_tile;
        ghost->setDisplayFrameName(CommonFunction::GetImageByByte(kUpright, ghost->m_tile));
    }
    ghost->setOpacity(kGhostOpacity);
    ghost->setPosition(point);
    ghost->setVisible(true);

    // Moving up out of the tile is the throwing gesture, so the selection holds, however far
    // sideways the finger goes.
    if (isAboveCard(m_selected, point)) {
        return;
    }
    if (m_selected->getBoundingBox().containsPoint(point)) {
        // Safe to repeat on every move: a raised tile keeps its remembered place, so it does not
        // climb further.
        m_selected->onTouchIn();
        return;
    }
    // Sliding along the hand moves the selection to the tile under the finger.
    m_tapToThrow = nullptr;
    dropSelection();
    touchSelectCard(point);
}

void MyCardsBatch::touchEnded(engine::Touch* touch) {
    if (m_selectMode == SEL_EXCHANGE) {
        return;
    }
    const engine::Vec2 point = toBatchSpace(touch->getLocation());
    m_dragGhost->setVisible(false);
    // The exchange disarms the second tap whether or not it counts, so it can't carry over to a
    // later touch.
    const bool tappedAgain = m_selected && std::exchange(m_tapToThrow, nullptr) == m_selected &&
                             m_selected->getBoundingBox().containsPoint(point);
    // Any other release leaves the tile raised and selected, ready for a second tap or a drag.
    if (!m_selected || !(tappedAgain || isAboveCard(m_selected, point))) {
        return;
    }
    MyCard* picked = m_selected;
    // Cleared before the desk is told, so that whatever the desk does to the hand in that call
    // finds no selection left.
    m_selected = nullptr;
    clearJiao();
    if (m_desk) {
        m_desk->Action_ChooseCard(0, picked->m_tile, picked->m_handIndex);
    }
}
