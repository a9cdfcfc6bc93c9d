/*
 * Draws a seat's player panel and switches its marks on and off. init makes the parts once, with
 * the win, void-suit and dealer marks hidden, and places them by fractions of the background
 * picture's size; the setters then only change text, pictures and visibility, so they need a
 * successful init first. The void-suit mark hangs on the head picture and the win count on the win
 * mark, so each is placed in its parent's units. The choosing sign alone comes from outside and
 * may be absent.
 */
#include "table/Sprite_PlayerInfo.h"

#include <string>

#include "table/TableLayout.h"
#include "table/TileAtlases.h"

namespace {

// A long name is drawn smaller to stay inside the panel, this far from its sides, and cut
// with "…" below this scale (the panel itself is drawn at 0.75).
constexpr float kNameMargin = 10;
// The panel is drawn at 0.75: this size reads at about 13 design units, the coins' size.
constexpr float kNameSize = 18;
constexpr float kCoinsSize = 16;
// With larger tiles and text.
constexpr float kLargeNameSize = 21;
constexpr float kLargeCoinsSize = 19;
// Of the panel's height: between the head and the coins, clear of both at that size.
constexpr float kNameHeight = 0.35f;
// A plain name of size 18 thus shrinks to 14.4 at the least, about 10.8 design units once the
// panel's 0.75 is applied.
constexpr float kSmallestNameScale = 0.8f;
// Indexed by the suit number given to setVoidSuit, so the order must match it.
const char* const kVoidSuitPictures[3] = {"img_yxz_zi_wan.png", "img_yxz_zi_tiao.png",
                                          "img_yxz_zi_tong.png"};
// Halves the 36 by 49 digit cells to 18 by 24.5 in the win mark's units.
constexpr float kCountScale = 0.5f;
constexpr float kTimesBelowCount = 8;
}  // namespace

bool Sprite_PlayerInfo::init() {
    if (!Sprite::init()) {
        return false;
    }
    // The atlases come first, as the pictures below are looked up by frame name; the size is read
    // only after the background is set, since the layout rests on it.
    loadTableAtlases();
    setSpriteFrame("img_yxz_bg06.png");
    const engine::Size size = getContentSize();

    m_head = engine::Sprite::createWithSpriteFrameName("img_yxz_tx_nan.png");
    // Read once: a panel already made keeps its text sizes when the preference changes.
    const bool large = table_layout::largeTiles();
    m_name = engine::Label::createWithSystemFont("", "", large ? kLargeNameSize : kNameSize);
    m_coins = engine::Label::createWithSystemFont("", "", large ? kLargeCoinsSize : kCoinsSize);
    m_voidSuit = engine::Sprite::createWithSpriteFrameName(kVoidSuitPictures[0]);
    m_hu = engine::Sprite::createWithSpriteFrameName("img_yxz_zi_hu.png");
    m_huCount = engine::Label::createWithCharMap("img_ddz_jb_nub.png", 36, 49, '0');
    if (!m_huCount) {
        // Without its digit pictures the win count still shows, in plain type.
        m_huCount = engine::Label::createWithSystemFont("", "", 36);
    }
    m_times = engine::Sprite::createWithSpriteFrameName("img_ddz_jb_jia.png");
    m_dealer = engine::Sprite::createWithSpriteFrameName("img_yxz_zi_zhuang.png");
    if (!m_head || !m_name || !m_coins || !m_voidSuit || !m_hu || !m_huCount || !m_times ||
        !m_dealer) {
        return false;
    }

    m_head->setPosition(0.5f * size.width, 0.68f * size.height);
    addChild(m_head);
    m_name->setPosition(0.5f * size.width, kNameHeight * size.height);
    m_name->setFitWidth(size.width - 2 * kNameMargin, kSmallestNameScale);
    addChild(m_name);
    m_coins->setPosition(0.5f * size.width, 0.19f * size.height);
    m_coins->setFitWidth(size.width - 2 * kNameMargin);  // smaller, never cut
    addChild(m_coins);

    // Its top-left corner lies on the head picture's top-left corner, so scaling it does not move
    // it off that corner.
    m_voidSuit->setAnchorPoint(engine::Vec2(0, 1));
    m_voidSuit->setPosition(0, m_head->getContentSize().height);
    m_voidSuit->setScale(0.8f);
    m_voidSuit->setVisible(false);
    m_head->addChild(m_voidSuit);

    m_hu->setPosition(size.width, 0);
    m_hu->setVisible(false);
    addChild(m_hu, 2);
    const engine::Size hu = m_hu->getContentSize();
    const engine::Vec2 countAt(0.75f * hu.width, 0.55f * hu.height);
    // The count starts at this point and grows rightward, while the times sign ends at it, a
    // little lower; more digits therefore never run into the sign.
    m_huCount->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_huCount->setColor(engine::Color3B(255, 255, 0));
    m_huCount->setScale(kCountScale);
    m_huCount->setPosition(countAt);
    m_huCount->setVisible(false);
    m_hu->addChild(m_huCount);
    m_times->setAnchorPoint(engine::Vec2(1, 0.5f));
    m_times->setRotation(45);
    m_times->setScale(kCountScale);
    m_times->setPosition(countAt.x, countAt.y - kTimesBelowCount);
    m_times->setVisible(false);
    m_hu->addChild(m_times);

    // The dealer badge sits on the panel's top-right corner.
    m_dealer->setScale(0.9f);
    m_dealer->setPosition(0.88f * size.width, 0.92f * size.height);
    m_dealer->setVisible(false);
    addChild(m_dealer, 1);
    return true;
}

void Sprite_PlayerInfo::setPlayerName(const std::string& name) {
    m_name->setString(name);
}

void Sprite_PlayerInfo::setCoins(int64_t coins) {
    m_coins->setString(std::to_string(coins));
}

void Sprite_PlayerInfo::setGender(uint8_t gender) {
    m_head->setSpriteFrame(gender == 0 ? "img_yxz_tx_nv.png" : "img_yxz_tx_nan.png");
}

// A valid suit only changes the picture; showVoidSuit makes it visible, so the suit can be set
// before it is shown. Any value from 3 up hides the mark.
void Sprite_PlayerInfo::setVoidSuit(uint8_t suit) {
    if (suit < 3) {
        m_voidSuit->setSpriteFrame(kVoidSuitPictures[suit]);
    } else {
        m_voidSuit->setVisible(false);
    }
}

void Sprite_PlayerInfo::showVoidSuit(bool shown) {
    m_voidSuit->setVisible(shown);
}

// Shows the win mark whatever the count; a count of 0 leaves it without digits or times sign. Any
// type other than 1 gets the ordinary win picture.
void Sprite_PlayerInfo::setHu(int huType, int count) {
    m_hu->setSpriteFrame(huType == 1 ? "img_yxz_zi_zm.png" : "img_yxz_zi_hu.png");
    m_hu->setVisible(true);
    m_huCount->setString(std::to_string(count));
    m_huCount->setVisible(count >= 1);
    m_times->setVisible(count >= 1);
}

void Sprite_PlayerInfo::setDealer(bool dealer) {
    m_dealer->setVisible(dealer);
}

// Replaces the earlier sign, if there is one, and null just takes it away. The new sign stays
// hidden until showChoosingSign and lies above the dealer badge (1) and the win mark (2).
void Sprite_PlayerInfo::setChoosingSign(engine::Node* sign) {
    if (m_choosingSign) {
        m_choosingSign->removeFromParent();
    }
    m_choosingSign = sign;
    if (sign) {
        sign->setVisible(false);
        addChild(sign, 3);
    }
}

void Sprite_PlayerInfo::showChoosingSign(bool shown) {
    if (m_choosingSign) {
        m_choosingSign->setVisible(shown);
    }
}
