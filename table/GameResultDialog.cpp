/*
 * Builds the dialog with a finished round's details: four player tabs, each with that player's
 * settlement lines and hand, and the four totals under the tabs. Show adds up the money, creates
 * the nodes once and opens tab 0; from then on a tab click goes through showTab and showIndexInfo,
 * which refill the one list and the one set of tile sprites. setRound and setPlayerCards therefore
 * belong before Show, or the first tab is filled without their data. The settlement lines, hands
 * and melds are held as plain pointers and read again at each tab change, so they must outlive the
 * dialog.
 */
#include "table/GameResultDialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/SaturatingAdd.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "profile/ButtonEx.h"
#include "rules/CommonFunction.h"

namespace {

const engine::Color4B kBrown(120, 40, 10, 255);
const engine::Color4B kRed(255, 0, 0, 255);
// The rows' names and kinds, dark on the dialog's light paper.
const engine::Color4B kInk(70, 35, 15, 255);
constexpr float kRowHeight = 32;
// Widths of a row's payer/payee and kinds columns, as parts of the list's width; a longer
// text is drawn smaller to fit.
constexpr float kPartiesWidth = 0.26f;
constexpr float kKindsWidth = 0.46f;
constexpr float kColumnGap = 12;
constexpr int kMeldStyle = 4;  // face-up meld tiles
// Row positions of each meld's middle tile: meld m takes positions 3m to 3m+2, so its fourth tile
// lies over 3m+1, which gives 1, 4, 7 and 10.
constexpr int kRaisedOver[GameResultDialog::kRaisedSprites] = {1, 4, 7, 10};

// zeroIsGain settles how a zero looks: the totals pass true and show "+0" in brown, the rows pass
// false and show "0" in red.
engine::Label* MoneyLabel(int32_t money, bool zeroIsGain, float size) {
    const bool gain = zeroIsGain ? money >= 0 : money > 0;
    // The longest text, "-2147483648", takes 12 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, gain ? "+%d" : "%d", money);
    auto* label = engine::Label::createWithSystemFont(text, "Arial", size);
    label->setTextColor(gain ? kBrown : kRed);
    return label;
}

// Only ever shrinks, so short texts keep their size. The content size stays unscaled, which is why
// addRow multiplies it by getScaleX to get the drawn width.
void FitWidth(engine::Label* label, float width) {
    const float natural = label->getContentSize().width;
    if (natural > width) {
        label->setScale(width / natural);
    }
}

}  // namespace

bool GameResultDialog::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 125))) {
        return false;
    }
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::Back) {
            close();
        }
        // Runs for any key, not just Back, so a key released over the dialog does not go on to
        // listeners behind it.
        event->stopPropagation();
    };
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

// Meant for one call per dialog, after init: the nodes are added without removing earlier ones.
// The vector is copied, but the HU_INFO records it points to are not.
void GameResultDialog::Show(bool won, const std::array<std::string, 4>& names,
                            const std::vector<HU_INFO*>& huInfos) {
    setOpacity(125);
    // Must come before the sprites below, which look their frames up by name.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/ViewDetail.plist");
    m_names = names;
    m_huInfos = huInfos;
    m_sums.fill(0);
    for (const HU_INFO* line : m_huInfos) {
        // Null lines and chairs from 4 up are left out of the totals, since m_sums has four
        // entries.
        if (line && line->chair < 4) {
            m_sums[line->chair] = SaturatingAdd(m_sums[line->chair], line->GetMoney());
        }
    }

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_background =
        engine::Sprite::createWithSpriteFrameName(won ? "img_slxq_bg.png" : "img_sbxq_bg.png");
    m_background->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_background);
    const engine::Size size = m_background->getContentSize();

    auto* title = engine::Sprite::createWithSpriteFrameName(won ? "img_sl.png" : "img_sb.png");
    title->setPosition(size.width / 2, size.height);
    m_background->addChild(title);
    auto* divider = engine::Sprite::createWithSpriteFrameName("img_line.png");
    divider->setPosition(0.5f * size.width, 0.45f * size.height);
    m_background->addChild(divider);

    m_list = engine::ui::ListView::create();
    // The list hangs from 0.45 of the paper's height and is 0.4 high, so its bottom edge is at
    // 0.05, just where m_more begins.
    m_list->setContentSize(engine::Size(0.8f * size.width, 0.4f * size.height));
    m_list->setAnchorPoint(engine::Vec2(0.5f, 1));
    m_list->setPosition(0.5f * size.width, 0.45f * size.height);
    m_background->addChild(m_list);
    // A long list scrolls: the sign under its bottom edge says there is more.
    m_more = engine::Label::createWithSystemFont("▼ 上滑查看更多", "Arial", 16);
    m_more->setTextColor(kBrown);
    m_more->setAnchorPoint(engine::Vec2(0.5f, 1));
    m_more->setPosition(0.5f * size.width, 0.05f * size.height);
    m_more->setVisible(false);
    m_background->addChild(m_more, 1);
    // An interval of 0 runs the check every frame, so the sign follows the scrolling without a
    // callback from the list.
    schedule(&GameResultDialog::updateMoreSign, 0);

    // Measured from a real tile picture, so the row's spacing follows the artwork.
    const float tileWidth = [] {
        auto* probe = engine::Sprite::createWithSpriteFrameName(
            CommonFunction::GetImageByByte(kMeldStyle, 0));
        return probe->getContentSize().width;
    }();
    const float pitch = tileWidth - 2;
    // Fourteen tiles span 13 steps, so the first one stands 6.5 steps left of the middle. Each
    // step is 2 units less than a tile, which makes neighbours overlap slightly.
    const float firstX = size.width / 2 - pitch * (kRowSprites - 1) / 2;
    for (int i = 0; i < kRowSprites; ++i) {
        m_tiles[i] = engine::Sprite::create();
        m_tiles[i]->setPosition(firstX + i * pitch, 0.575f * size.height);
        m_tiles[i]->setVisible(false);
        m_background->addChild(m_tiles[i]);
    }
    // Needs the row above to be placed already, because each raised sprite takes its position from
    // the tile below it. They are stored at indices 14 to 17 of m_tiles.
    for (int k = 0; k < kRaisedSprites; ++k) {
        engine::Sprite* raised = engine::Sprite::create();
        const engine::Sprite* below = m_tiles[kRaisedOver[k]];
        raised->setPosition(below->getPositionX(), below->getPositionY() + 16);
        raised->setVisible(false);
        m_background->addChild(raised, 1);
        m_tiles[kRowSprites + k] = raised;
    }

    // Opens tab 0 itself, so the list, the sign and all the tile sprites must exist by now. The
    // totals come after it because they take their x from the tabs.
    CreateMenuList(names);

    for (int chair = 0; chair < 4; ++chair) {
        m_totals[chair] = MoneyLabel(m_sums[chair], true, 26);
        m_totals[chair]->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_totals[chair]->setPosition(m_tabs[chair]->getPositionX(), 0.76f * size.height);
        m_background->addChild(m_totals[chair]);
    }

    auto* closeButton = ButtonEx::create();
    closeButton->setName("close");
    closeButton->loadTextures("btn_normal_x.png", "btn_pressed_x.png", "",
                              engine::ui::Widget::TextureResType::PLIST);
    // With the anchor at two thirds, a third of the button's width and height sticks out over the
    // paper's corner.
    closeButton->setAnchorPoint(engine::Vec2(2.0f / 3, 2.0f / 3));
    closeButton->setPosition(size.width, size.height);
    closeButton->addClickEventListener([this](engine::Ref*) { close(); });
    m_background->addChild(closeButton, 2);
}

// Either pointer may be null; showHand then leaves that part of the hand out. A chair outside 0 to
// 3 is ignored.
void GameResultDialog::setPlayerCards(int chair, const PLAYER_DATA* player,
                                      const STAND_CARD* melds) {
    if (chair >= 0 && chair < 4) {
        m_players[chair] = player;
        m_melds[chair] = melds;
    }
}

// Takes two passes because the spacing comes from the width of a tab that already has its texture.
// Four tabs span three steps, hence 1.5 steps to the left of the middle.
void GameResultDialog::CreateMenuList(const std::array<std::string, 4>& names) {
    const engine::Size size = m_background->getContentSize();
    for (int i = 0; i < 4; ++i) {
        auto* tab = ButtonEx::create();
        tab->loadTextures("img_slxq_bg2.png", "img_slxq_bg1.png", "",
                          engine::ui::Widget::TextureResType::PLIST);
        tab->setTitleText(names[i]);
        tab->setTitleFontSize(22);
        tab->setAnchorPoint(engine::Vec2(0.5f, 1));
        tab->addClickEventListener([this, i](engine::Ref*) { showTab(i); });
        m_tabs[i] = tab;
    }
    const float pitch = m_tabs[0]->getContentSize().width - 3;
    const float firstX = size.width / 2 - 1 - pitch * 1.5f;
    for (int i = 0; i < 4; ++i) {
        m_tabs[i]->setPosition(firstX + i * pitch, 0.92f * size.height);
        m_background->addChild(m_tabs[i], 1);
    }
    showTab(0);
}

// Does nothing for a bad index or before the tabs exist. The chosen tab gets as its normal picture
// the one that the tabs otherwise show while pressed.
void GameResultDialog::showTab(int index) {
    if (index < 0 || index >= 4 || !m_tabs[0]) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        m_tabs[i]->loadTextureNormal(i == index ? "img_slxq_bg1.png" : "img_slxq_bg2.png",
                                     engine::ui::Widget::TextureResType::PLIST);
    }
    showIndexInfo(index);
}

// Rebuilds the list from nothing on each call; a chair out of range leaves it empty and the hand
// as it was.
void GameResultDialog::showIndexInfo(int chair) {
    m_list->removeAllItems();
    if (chair < 0 || chair >= 4) {
        return;
    }
    for (const SettlementRow& row :
         DescribeSettlement(m_huInfos, m_logic, static_cast<uint8_t>(chair), m_names)) {
        addRow(row);
    }
    // Undoes the scrolling of the previous tab, then sets the sign at once instead of waiting for
    // the next frame.
    m_list->jumpToTop();
    updateMoreSign(0);
    showHand(chair);
}

// The order matters: the money is measured first, then the kinds, then the parties get what is
// left, and only then can the kinds be placed.
void GameResultDialog::addRow(const SettlementRow& line) {
    const float width = m_list->getContentSize().width;
    auto* row = engine::ui::Layout::create();
    row->setContentSize(engine::Size(width, kRowHeight));

    auto* money = MoneyLabel(line.money, false, 22);
    money->setAnchorPoint(engine::Vec2(1, 0.5f));
    money->setPosition(width, kRowHeight / 2);
    row->addChild(money);

    auto* kinds = engine::Label::createWithSystemFont(line.kinds, "Arial", 22);
    kinds->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    kinds->setTextColor(kInk);
    FitWidth(kinds, kKindsWidth * width);
    row->addChild(kinds);
    const float kindsWidth = kinds->getContentSize().width * kinds->getScaleX();

    // Several payers' names take what the kinds and the money leave, so that they stay readable.
    const float moneyLeft = width - money->getContentSize().width - kColumnGap;
    auto* parties = engine::Label::createWithSystemFont(line.parties, "Arial", 22);
    parties->setAnchorPoint(engine::Vec2(0, 0.5f));
    parties->setTextColor(kInk);
    parties->setPosition(0, kRowHeight / 2);
    // For a list 500 wide with money 60 and kinds 150, moneyLeft is 428 and the names may take
    // max(130, 428 - 150 - 12) = 266.
    FitWidth(parties, std::max(kPartiesWidth * width, moneyLeft - kindsWidth - kColumnGap));
    row->addChild(parties);

    // The kinds stay in the middle column unless long names push them towards the money.
    const float partiesRight = parties->getContentSize().width * parties->getScaleX();
    const float lowest = partiesRight + kColumnGap + kindsWidth / 2;
    const float highest = moneyLeft - kindsWidth / 2;
    // Continuing that example with names drawn 250 wide: lowest is 250 + 12 + 75 = 337, highest
    // 428 - 75 = 353, the middle 250, so the kinds move to 337. If the two bounds cross, lowest
    // wins and the kinds stay clear of the names.
    kinds->setPosition(std::max(lowest, std::min(highest, width / 2)), kRowHeight / 2);

    m_list->pushBackCustomItem(row);
}

void GameResultDialog::updateMoreSign(float) {
    if (m_list && m_more) {
        // The one unit of slack hides the sign when rounding stops the list just short of its end:
        // with a maximum of 100 it shows at 98 but not at 99.5.
        m_more->setVisible(m_list->getScrollOffset() < m_list->getMaxScroll() - 1);
    }
}

// All tabs share these sprites, so every one is hidden first; otherwise tiles of a longer hand
// would remain.
void GameResultDialog::showHand(int chair) {
    for (engine::Sprite* tile : m_tiles) {
        tile->setVisible(false);
    }
    const PLAYER_DATA* player = m_players[chair];
    const STAND_CARD* melds = m_melds[chair];
    int used = 0;
    // Does not check the row's end itself; each caller must make sure that used is below
    // kRowSprites.
    auto place = [this, &used](uint8_t tile) {
        engine::Sprite* sprite = m_tiles[used++];
        sprite->setSpriteFrame(CommonFunction::GetImageByByte(kMeldStyle, tile));
        sprite->setScale(1);
        sprite->setVisible(true);
    };
    if (melds) {
        // Four melds at three tiles each fill at most 12 of the 14 places and match the four
        // raised sprites.
        const int meldCount = std::min<int>(melds->meldCount, kRaisedSprites);
        for (int m = 0; m < meldCount; ++m) {
            const uint8_t tile = melds->meldTaken[m];
            for (int k = 0; k < 3; ++k) {
                place(tile);
            }
            // Kinds from MELD_MINGGANG up get a fourth tile, laid over the meld's middle one, so
            // they take no more of the row than a triplet.
            if (melds->meldKind[m] >= MELD_MINGGANG) {
                engine::Sprite* raised = m_tiles[kRowSprites + m];
                raised->setSpriteFrame(CommonFunction::GetImageByByte(kMeldStyle, tile));
                raised->setVisible(true);
            }
        }
    }
    if (!player) {
        return;
    }
    for (int suit = 0; suit < 3; ++suit) {
        const uint8_t* list = player->suitList[suit];
        // Entry 0 of a suit's list is its tile count and the tiles start at entry 1. The other two
        // conditions stop a count that is too large from running past the list or the row.
        for (int i = 1; i <= list[0] && i < LIST_SIZE && used < kRowSprites; ++i) {
            if (list[i] < MAX_CARD_CODE) {
                place(list[i]);
            }
        }
    }
    // A code from MAX_CARD_CODE up means there is no drawn tile. Two melds and seven tiles in hand
    // use 13 places, so the drawn one takes the last, index 13.
    if (used <= 13 && player->drawnCard < MAX_CARD_CODE) {
        place(player->drawnCard);
    }
}

// Hidden at once but removed by an action, so the dialog is not taken down in the middle of the
// click or key callback that called this.
void GameResultDialog::close() {
    setVisible(false);
    runAction(engine::RemoveSelf::create());
}
