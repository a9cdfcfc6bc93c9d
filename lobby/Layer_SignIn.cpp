/*
 * Builds the seven-day ladder and pays the day's coins in one pass of init(). The frame comes
 * first, because the cards are children of its board; then the streak in the player record is
 * settled and turned into m_dayIndex, which decides both the look of the cards and the reward.
 * signIn() runs last, so a panel that fails to build pays nothing. The coins are saved before the
 * banner and the delayed coin shower start, so a missing picture costs an effect and no coins.
 */
#include "lobby/Layer_SignIn.h"

#include <string>

#include "base/WriteLog.h"
#include "engine/armature/Armature.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "lobby/Scene_Main.h"
#include "shell/AppDelegate.h"

namespace {

using engine::Vec2;

// Day cards around the board's centre: four in the upper row, three in the lower.
constexpr Vec2 kCardOffsets[Layer_SignIn::kDays] = {
    {-198, 50}, {-66, 50}, {66, 50}, {198, 50}, {-132, -96}, {0, -96}, {132, -96},
};
// Moves both rows up together: on a board 400 high the lift is 20, which puts the upper row 70
// above the centre and the lower one 76 below it.
constexpr float kCardLift = 0.05f;  // of the board's height, for every card
constexpr const char* kDayCaptions[Layer_SignIn::kDays] = {
    "第1天", "第2天", "第3天", "第4天", "第5天", "第6天", "第7天",
};
// Cell sizes of the digit strips, whose first cell is '0'. They must match the pictures, or the
// digits are cut in the wrong places.
constexpr int kCardDigitWidth = 13, kCardDigitHeight = 17;
constexpr int kBannerDigitWidth = 18, kBannerDigitHeight = 25;

// Where a card stands against m_dayIndex: before it, on it or after it.
enum class DayState { Passed, Today, Coming };

// The picture names that depend on the state alone. The coin picture also depends on the day, so
// buildDayCard() puts its name together.
struct DayLook {
    const char* card;
    const char* plate;
    const char* digits;
};

DayLook lookOf(DayState state) {
    switch (state) {
        case DayState::Passed:
            return {"img_qd_bg03.png", "img_qd_bg04.png", "img_qd_sz-h.png"};
        case DayState::Today:
            return {"img_qd_bg01.png", "img_qd_bg05.png", "img_qd_sz-l.png"};
        // Leaves the switch for the return below, so the function ends in a value on every path.
        case DayState::Coming:
            break;
    }
    return {"img_qd_bg02.png", "img_qd_bg06.png", "img_qd_sz-l.png"};
}

// Null while there is no application object. init() tests for that once, and signIn(), which runs
// inside init(), relies on the test.
SaveData* playerRecord() {
    AppDelegate* app = AppDelegate::getInstance();
    return app ? &app->getSaveData() : nullptr;
}

}  // namespace

bool Layer_SignIn::init() {
    // The record is tested first because the code below dereferences it unchecked. The frame is
    // built before the record is touched, so a failure here leaves the record as it was.
    if (!playerRecord() || !initWithColor(engine::Color4B(0, 0, 0, 192)) || !buildFrame()) {
        return false;
    }
    SaveData& record = *playerRecord();
    record.doSaveLoginTime();

    int64_t now = 0;
    // A first sign-in is never continuous, whatever day the clock shows.
    const bool continuous = record.m_lastSignTime != 0 && record.isContinuousSign(now);
    // A broken streak is written back before any card is built. It puts the ladder on its first
    // day, which pays 200.
    if (!continuous) {
        WriteLog("%s", "非连续签到,连续签到次数清0");
        record.m_signStreak = 0;
        record.save();
    }
    WriteLog("连续签到次数%d", record.m_signStreak);
    // Read before doSign() runs and held at the last index: a streak of 2 gives index 2 and 700
    // coins, a streak of 9 gives index 6 and 1700, so a long streak keeps earning the top reward.
    m_dayIndex = record.m_signStreak < kDays - 1 ? record.m_signStreak : kDays - 1;

    for (int i = 0; i < kDays; ++i) {
        if (!buildDayCard(i)) {
            return false;
        }
    }
    signIn();
    return true;
}

bool Layer_SignIn::buildFrame() {
    // Nothing below the panel may be touched while it is open.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // Tied to the layer's place in the scene graph, so the close button, drawn above the layer, is
    // offered a touch before the layer swallows it.
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touches, this);

    // The atlases must be loaded before the sprites and the button below ask for pictures by frame
    // name.
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");  // the close button
    frames.addSpriteFramesWithFile("Image/SignIn.plist");
    m_background = engine::Sprite::createWithSpriteFrameName("img_qd_bg.png");
    engine::Sprite* heading = engine::Sprite::createWithSpriteFrameName("img_mrdl_up.png");
    m_closeButton = engine::ui::Button::create("btn_normal_x.png", "btn_pressed_x.png", "",
                                               engine::ui::Widget::TextureResType::PLIST);
    if (!m_background || !heading || !m_closeButton) {
        return false;
    }
    m_closeButton->setName("close");
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    m_background->setPosition(screen.width / 2, screen.height / 2);
    addChild(m_background);
    const engine::Size board = m_background->getContentSize();
    heading->setPosition(board.width / 2, board.height);
    m_background->addChild(heading);
    // The point two thirds across and up the button lies on the board's upper right corner, so a
    // button 60 wide reaches 20 past the edge.
    m_closeButton->setAnchorPoint(Vec2(2.0f / 3, 2.0f / 3));
    m_closeButton->setPosition(board.width, board.height);
    m_closeButton->addClickEventListener([this](engine::Ref*) { close(); });
    m_background->addChild(m_closeButton);
    return true;
}

// Needs m_background and m_dayIndex. All five parts are made and tested before the first is
// attached, so a card is added whole or not at all.
bool Layer_SignIn::buildDayCard(int i) {
    // With m_dayIndex 2, cards 0 and 1 are passed, card 2 is today's and cards 3 to 6 are coming.
    const DayState state = i < m_dayIndex    ? DayState::Passed
                           : i == m_dayIndex ? DayState::Today
                                             : DayState::Coming;
    const DayLook look = lookOf(state);
    // The first card takes img_qd_jb01.png once passed and img_qd_jb1.png otherwise.
    const std::string coin = std::string(state == DayState::Passed ? "img_qd_jb0" : "img_qd_jb") +
                             std::to_string(i + 1) + ".png";
    DayCard& day = m_cards[i];
    day.card =
        engine::ui::Button::create(look.card, "", "", engine::ui::Widget::TextureResType::PLIST);
    day.coin = engine::Sprite::createWithSpriteFrameName(coin);
    day.reward =
        engine::Label::createWithCharMap(look.digits, kCardDigitWidth, kCardDigitHeight, '0');
    day.plate = engine::Sprite::createWithSpriteFrameName(look.plate);
    day.caption = engine::Label::createWithSystemFont(kDayCaptions[i], "", 14);
    if (!day.card || !day.coin || !day.reward || !day.plate || !day.caption) {
        return false;
    }
    // Opening the panel pays the reward, so pressing a card must do nothing.
    day.card->setTouchEnabled(false);
    const engine::Size board = m_background->getContentSize();
    day.card->setPosition(board.width / 2 + kCardOffsets[i].x,
                          board.height / 2 + kCardOffsets[i].y + kCardLift * board.height);
    m_background->addChild(day.card);

    const engine::Size card = day.card->getContentSize();
    // Anchored by its top edge, the coin hangs down from 0.875 of the card's height, above the
    // reward at 0.36 and the plate at 0.14.
    day.coin->setAnchorPoint(Vec2(0.5f, 1));
    day.coin->setPosition(0.5f * card.width, 0.875f * card.height);
    day.card->addChild(day.coin);
    day.reward->setString(std::to_string(kRewards[i]));
    day.reward->setAnchorPoint(Vec2(0.5f, 0.5f));
    day.reward->setPosition(0.5f * card.width, 0.36f * card.height);
    day.card->addChild(day.reward);
    day.plate->setPosition(0.5f * card.width, 0.14f * card.height);
    day.card->addChild(day.plate);
    const engine::Size plate = day.plate->getContentSize();
    day.caption->setAnchorPoint(Vec2(0.5f, 0.5f));
    day.caption->setPosition(plate.width / 2, plate.height / 2 + 1);
    day.plate->addChild(day.caption);
    return true;
}

// When doSign() returns false, m_paid stays 0 and neither the banner nor the shower appears.
void Layer_SignIn::signIn() {
    SaveData& record = *playerRecord();
    if (!record.doSign()) {
        WriteLog("%s", "您今天已经签到过了");
        return;
    }
    m_paid = kRewards[m_dayIndex];
    record.addCoins(m_paid);
    record.save();
    // The shower begins after 1 second, while the banner, which lasts 0.3 + 1.5 = 1.8 seconds, is
    // still up.
    scheduleOnce([this](float) { playCoinShower(); }, kCoinShowerDelay, "coinShower");
    showRewardBanner();
}

void Layer_SignIn::showRewardBanner() {
    engine::Sprite* banner = engine::Sprite::createWithSpriteFrameName("img_qd_bgBar.png");
    engine::Sprite* words = engine::Sprite::createWithSpriteFrameName("img_qd_zi_gxhd.png");
    engine::Label* amount = engine::Label::createWithCharMap("img_qd_zi_sz.png", kBannerDigitWidth,
                                                             kBannerDigitHeight, '0');
    engine::Sprite* unit = engine::Sprite::createWithSpriteFrameName("img_qd_zi_jb.png");
    if (!banner || !words || !amount || !unit) {
        return;
    }
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    banner->setName("rewardBanner");
    banner->setPosition(screen.width / 2, screen.height / 2);
    // Order 1 puts the banner over the board, and the shower's 2 puts the coins over the banner.
    addChild(banner, 1);
    const engine::Size bar = banner->getContentSize();
    const Vec2 centre(bar.width / 2, bar.height / 2);
    words->setAnchorPoint(Vec2(1, 0.5f));
    words->setPosition(centre);
    amount->setString(std::to_string(m_paid));
    amount->setAnchorPoint(Vec2(0, 0.5f));
    amount->setPosition(centre);
    unit->setAnchorPoint(Vec2(0, 0.5f));
    // The unit follows the number, so the string has to be set before its width is read here.
    unit->setPosition(centre.x + amount->getContentSize().width, centre.y);
    for (engine::Node* part :
         {static_cast<engine::Node*>(words), static_cast<engine::Node*>(amount),
          static_cast<engine::Node*>(unit)}) {
        part->setVisible(false);
        banner->addChild(part);
    }
    banner->setScale(0);
    // The bar grows empty, then its words and digits appear at full size. The captured parts are
    // children of the banner that runs the action, and RemoveSelf takes them away with it.
    banner->runAction(engine::Sequence::create(engine::ScaleTo::create(kBannerGrowTime, 1),
                                               engine::CallFunc::create([words, amount, unit] {
                                                   words->setVisible(true);
                                                   amount->setVisible(true);
                                                   unit->setVisible(true);
                                               }),
                                               engine::DelayTime::create(kBannerShowTime),
                                               engine::RemoveSelf::create()));
}

void Layer_SignIn::playCoinShower() {
    engine::Armature* shower = engine::Armature::create("fla_jinbi");
    if (!shower) {
        return;
    }
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    shower->setAnchorPoint(Vec2(0, 0));
    shower->setPosition(screen.width / 2, screen.height / 2);
    // Once the coins have fallen the shower goes; the ladder stays.
    shower->setCompletionCallback(
        [](engine::Armature* played, const std::string&) { played->removeFromParent(); });
    addChild(shower, 2);
    shower->play("play");
}

void Layer_SignIn::close() {
    // The parent has to be read before removeFromParent() cuts the link, and nothing may use the
    // layer after that call.
    if (auto* lobby = dynamic_cast<Scene_Main*>(getParent())) {
        lobby->showGiftBagByStartupTime();
    }
    removeFromParent();
}
