// The two field screens: the field tables, the labels on the buttons, who may sit down where,
// the way back, and a round that returns to the screen it was started from.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "lobby/Scene_BloodFightToEnd.h"
#include "lobby/Scene_BloodFlowLikeRiver.h"
#include "shell/Layer_MessageBox.h"
#include "shell/Sprite_MessageBox.h"
#include "shell/Sprite_MoneyBar.h"
#include "table/GameDesk.h"
#include "table/GameMenu.h"
#include "table/Layer_Win.h"
#include "tests/lobby/GameScreensFixture.h"
#include "tests/support/TestArt.h"

namespace {

// Opens a field screen the way a player does, through the lobby, and keeps the lobby at hand so
// that tests can check that the way back ends at the very same scene.
class FieldScreen : public GameScreensFixture {
  protected:
    // The lobby with `coins`, then the mode's field screen opened from its lobby button.
    Scene_Field* openField(int32_t mode, int32_t coins) {
        m_lobby = openLobby(coins);
        // Mode 1 is entered by the bloodFight button, any other value by bloodFlow. A null result
        // means that the lobby did not open or the button could not be tapped.
        if (!m_lobby || !tap(find(mode == 1 ? "bloodFight" : "bloodFlow"))) {
            return nullptr;
        }
        // Also null when the tap left some other scene running, so callers check the result before
        // using it.
        return dynamic_cast<Scene_Field*>(running());
    }
    // A missing label reads as "(none)", which no expected text equals, so the comparison fails
    // instead of dereferencing null.
    static std::string labelOf(engine::Node* button, const char* name) {
        auto* label = button->getChildByName<engine::Label>(name);
        return label ? label->getString() : "(none)";
    }

    Scene_Main* m_lobby = nullptr;
};

TEST_F(FieldScreen, TheFieldTablesOfBothModes) {
    using Get = bool (*)(int32_t, Scene_Main::FieldAttr&);
    struct Row {
        Get get;
        int32_t mode, level, base, min, max;
    };
    // INT32_MAX as the maximum marks a field without an upper limit. Both modes have two limited
    // fields followed by two open ones.
    const Row rows[] = {
        {&Scene_BloodFightToEnd::getFieldAttr, 1, 0, 100, 3000, 100000},
        {&Scene_BloodFightToEnd::getFieldAttr, 1, 1, 500, 30000, 500000},
        {&Scene_BloodFightToEnd::getFieldAttr, 1, 2, 2500, 200000, INT32_MAX},
        {&Scene_BloodFightToEnd::getFieldAttr, 1, 3, 5000, 3000000, INT32_MAX},
        {&Scene_BloodFlowLikeRiver::getFieldAttr, 2, 0, 200, 12000, 400000},
        {&Scene_BloodFlowLikeRiver::getFieldAttr, 2, 1, 1000, 60000, 2000000},
        {&Scene_BloodFlowLikeRiver::getFieldAttr, 2, 2, 5000, 400000, INT32_MAX},
        {&Scene_BloodFlowLikeRiver::getFieldAttr, 2, 3, 10000, 2000000, INT32_MAX},
    };
    for (const Row& r : rows) {
        Scene_Main::FieldAttr attr;
        ASSERT_TRUE(r.get(r.level, attr)) << r.mode << "/" << r.level;
        EXPECT_EQ(attr.mode, r.mode);
        EXPECT_EQ(attr.level, r.level);
        EXPECT_EQ(attr.baseStake, r.base);
        EXPECT_EQ(attr.minCoins, r.min);
        EXPECT_EQ(attr.maxCoins, r.max);
    }
    for (const Get get : {Get(&Scene_BloodFightToEnd::getFieldAttr),
                          Get(&Scene_BloodFlowLikeRiver::getFieldAttr)}) {
        // Just below the four levels, just above them, and the far end of the range.
        for (const int32_t level : {-1, 4, INT32_MAX}) {
            Scene_Main::FieldAttr attr;
            EXPECT_FALSE(get(level, attr)) << level;
            // Even on a refusal the asked level is written into attr, while the base stake stays
            // 0; the return value alone tells whether the field exists.
            EXPECT_EQ(attr.level, level);
            EXPECT_EQ(attr.baseStake, 0);
        }
    }
}

TEST_F(FieldScreen, ButtonsCarryTheirCoinRangeAndInModeOneTheirBaseStake) {
    // The list of missing pictures is shared by the whole program, so it is emptied for the check
    // at the end to speak of these screens only.
    engine::clearMissingPictures();
    Scene_Field* fight = openField(1, 5000);
    ASSERT_NE(fight, nullptr);
    const char* fightRanges[] = {"3000-10万金币", "3万-50万金币", "20万金币", "300万金币"};
    const char* stakes[] = {"底注100", "底注500", "底注2500", "底注5000"};
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float width = fight->fieldButton(0)->getContentSize().width;
    for (int level = 0; level < 4; ++level) {
        engine::Node* button = fight->fieldButton(level);
        EXPECT_EQ(labelOf(button, "range"), fightRanges[level]);
        EXPECT_EQ(labelOf(button, "baseStake"), stakes[level]);
        // The cards stand 40 apart and the row is centred: the 60 is one and a half gaps. With a
        // visible width of 960 and cards 200 wide the centres are 120, 360, 600 and 840, whose
        // mean is 480.
        EXPECT_NEAR(button->getPositionX(),
                    visible.width / 2 - 60 - 1.5f * width + level * (width + 40), 0.01f);
        EXPECT_NEAR(button->getPositionY(), 0.57f * visible.height, 0.01f);
    }
    EXPECT_EQ(labelOf(fight->fieldButton(2), "baseStake"), "底注2500");
    EXPECT_TRUE(tap(find("back")));

    // The comma operator finishes the tap before running() is read, so the cast sees the scene
    // that the tap opened. The tap's own result is dropped; a failed tap shows up as a null flow.
    Scene_Field* flow = dynamic_cast<Scene_Field*>((tap(find("bloodFlow")), running()));
    ASSERT_NE(flow, nullptr);
    // Fields with an upper limit show both ends, open ones only the minimum. This mode adds a
    // suffix for "and above", which the first mode's labels do not have.
    const char* flowRanges[] = {"1.2万-40万金币", "6万-200万金币", "40万金币以上", "200万金币以上"};
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(labelOf(flow->fieldButton(level), "range"), flowRanges[level]);
        // Mode two has no stake label at all, not merely an empty one.
        EXPECT_EQ(flow->fieldButton(level)->getChildByName("baseStake"), nullptr);
    }
    EXPECT_TRUE(engine::missingPictures().empty()) << *engine::missingPictures().begin();
}

TEST_F(FieldScreen, TheFirstBloodFightFieldAdmitsOnlyItsCoinRange) {
    struct Case {
        int32_t coins;
        const char* message;  // nullptr: the table opens
    };
    // Both ends of the range are inclusive: 3000 and 100000 sit down, 2999 and 100001 are refused.
    // Too few and too many coins give different messages.
    const Case cases[] = {
        {3000, nullptr},
        {100000, nullptr},
        {2999, "不好意思，您有2999金币\n入该场至少需要3000金币"},
        {100001, "不好意思，您有100001金币\n不适合玩低级场，请选择高级场"},
        {100, "不好意思，您有100金币\n入该场至少需要3000金币"},
    };
    for (const Case& c : cases) {
        Scene_Field* screen = openField(1, c.coins);
        ASSERT_NE(screen, nullptr) << c.coins;
        EXPECT_TRUE(tap(screen->fieldButton(0)));
        if (c.message) {
            EXPECT_EQ(shownMessage(screen), c.message);
            // A refusal opens nothing: the field screen is still the running scene.
            EXPECT_EQ(running(), screen);
            // Refused at a field: no aid is offered here.
            EXPECT_EQ(find("Layer_Bankruptcy"), nullptr);
        } else {
            ASSERT_NE(runningDesk(), nullptr) << c.coins;
            EXPECT_EQ(runningDesk()->gameMode(), 1);
            // The desk takes over the limits of the chosen field, so they are checked there as
            // well as in the table.
            EXPECT_EQ(runningDesk()->minCoins(), 3000);
            EXPECT_EQ(runningDesk()->maxCoins(), 100000);
        }
        // Each case opens a lobby of its own, so the scenes of the last one are dropped first.
        engine::Director::getInstance()->reset();
    }
    // One coin over the first field's range is the second field's.
    Scene_Field* screen = openField(1, 100001);
    EXPECT_TRUE(tap(screen->fieldButton(1)));
    ASSERT_NE(runningDesk(), nullptr);
    EXPECT_EQ(runningDesk()->minCoins(), 30000);
}

TEST_F(FieldScreen, BackKeyReturnsToTheLobbyOnceAndTheLobbyDoesNotHearIt) {
    Scene_Field* screen = openField(2, 5000);
    ASSERT_NE(screen, nullptr);
    auto* input = engine::EventDispatcher::getInstance();
    // Pressed three times before the next frame: one screen goes, the lobby stays.
    for (int i = 0; i < 3; ++i) {
        input->dispatchKey(engine::KeyCode::Back, true);
        input->dispatchKey(engine::KeyCode::Back, false);
    }
    m_bot.advanceFrames(1);
    EXPECT_EQ(running(), m_lobby);
    // A count of one shows that the field screen was taken off the stack and no second lobby was
    // put on it.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    // The lobby answers back by asking the host for its exit dialog, so an empty journal proves
    // that none of the three presses reached it.
    EXPECT_TRUE(m_host.journal.empty());

    ASSERT_TRUE(tap(find("bloodFlow")));
    EXPECT_TRUE(tap(find("back")));
    EXPECT_TRUE(tap(find("back")));  // now the lobby's own back button: the host's exit dialog
    EXPECT_EQ(running(), m_lobby);
    EXPECT_EQ(m_host.journal, std::vector<std::string>{"showExitDialog"});
}

TEST_F(FieldScreen, SettingsOpenOverTheFieldScreen) {
    Scene_Field* screen = openField(1, 5000);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(tap(find("settings")));
    EXPECT_NE(screen->getChildByName("GameSet"), nullptr);
    EXPECT_EQ(traced("显示设置界面"), 1);
    // The panel takes the back key; the screen stays.
    EXPECT_TRUE(m_bot.keyBack());
    EXPECT_EQ(screen->getChildByName("GameSet"), nullptr);
    EXPECT_EQ(running(), screen);
}

TEST_F(FieldScreen, ARoundPlayedFromAFieldScreenReturnsThereAndItsCoinsShowInTheLobby) {
    Scene_Field* screen = openField(2, 20000);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap(screen->fieldButton(0)));
    ASSERT_NE(runningDesk(), nullptr);
    // Lobby, field screen and table lie on one another; the two lower ones are kept for the way
    // back.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 3u);

    // Nobody touches the table: the time-outs play the round out.
    Layer_Win* result = nullptr;
    // Virtual seconds, so the limit of 3000 costs little real time and only keeps a round that
    // never ends from hanging the test. The search runs after every second, because the result
    // layer appears at a moment not known beforehand.
    for (int second = 0; second < 3000 && !result; ++second) {
        m_bot.advance(1);
        auto found = engine::findNodesByType(running(), "Layer_Win");
        result = found.empty() ? nullptr : static_cast<Layer_Win*>(found.front());
    }
    ASSERT_NE(result, nullptr);
    const int32_t coinsAfterTheRound = record().m_coins;
    // The coins must have changed, or the bars checked below could show an old amount and still
    // pass.
    EXPECT_NE(coinsAfterTheRound, 20000);

    // Closing the result first brings up a question inside the result layer; only its confirm
    // button leaves the table.
    ASSERT_TRUE(tap(engine::findNodeByName(result, "close")));
    auto boxes = engine::findNodesByType(result, "Layer_MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(tap(static_cast<Layer_MessageBox*>(boxes.front())->m_confirm));
    EXPECT_EQ(running(), screen);
    // The screen was built when the record held 20000, so this proves that its bar follows the
    // record.
    EXPECT_EQ(screen->moneyBar()->m_amount->getString(), std::to_string(coinsAfterTheRound));

    ASSERT_TRUE(tap(find("back")));
    EXPECT_EQ(running(), m_lobby);
    auto* bar = dynamic_cast<Sprite_MoneyBar*>(find("moneyBar"));
    // The same for the lobby, which lay beneath two scenes while the coins changed.
    EXPECT_EQ(bar->m_amount->getString(), std::to_string(coinsAfterTheRound));
}

TEST_F(FieldScreen, LeavingARunningRoundSaysOnTheFieldScreenWhatItCost) {
    Scene_Field* screen = openField(1, 5000);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap(screen->fieldButton(0)));
    ASSERT_NE(runningDesk(), nullptr);
    m_bot.advance(3);  // dealt, the exchange running

    ASSERT_TRUE(tap(find("leave")));
    auto boxes = engine::findNodesByType(running(), "Layer_MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(tap(static_cast<Layer_MessageBox*>(boxes.front())->m_confirm));
    ASSERT_EQ(running(), screen);
    // Six base stakes of 100, and nothing else was won or lost yet.
    ASSERT_EQ(record().m_coins, 5000 - 600);
    // The table is gone by now, so the notice is looked up in the field screen that is running
    // again.
    auto* strip = dynamic_cast<Sprite_MessageBox*>(find("flightNotice"));
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->label()->getString(), "中途离开牌局，扣除600金币\n剩余4400金币");

    // Shown once, for a while, then gone.
    m_bot.advance(GameMenu::kFlightNoticeSeconds + 0.5f);
    // The strip is removed from the scene, not just hidden, since a lookup by name no longer finds
    // it.
    EXPECT_EQ(find("flightNotice"), nullptr);
}

// The arguments are the coins before and after. The sign of the difference picks the wording: a
// loss, nothing taken, or a gain, as when 1000 becomes 1200 and 200 are named as won.
TEST_F(FieldScreen, TheFlightNoticeNamesWhatTheCoinsDid) {
    EXPECT_EQ(GameMenu::flightNotice(5000, 4400), "中途离开牌局，扣除600金币\n剩余4400金币");
    EXPECT_EQ(GameMenu::flightNotice(300, 0), "中途离开牌局，扣除300金币\n剩余0金币");
    EXPECT_EQ(GameMenu::flightNotice(0, 0), "中途离开牌局，未扣金币\n剩余0金币");
    EXPECT_EQ(GameMenu::flightNotice(1000, 1200), "中途离开牌局，获得200金币\n剩余1200金币");
    // The widest possible loss, 2147483647 + 2147483648 = 4294967295, does not fit in 32 bits, so
    // the difference has to be taken in a wider type.
    EXPECT_EQ(GameMenu::flightNotice(INT_MAX, INT_MIN),
              "中途离开牌局，扣除4294967295金币\n剩余-2147483648金币");
}

// The refusal's strip stands over the field cards: what lies beneath must not show through it.
TEST_F(FieldScreen, TheLowCoinMessageIsNotSeeThroughOverTheFieldCards) {
    Scene_Field* screen = openField(1, 5000);
    ASSERT_NE(screen, nullptr);
    // The second field asks for at least 30000, so 5000 coins are sure to bring up the refusal.
    ASSERT_TRUE(tap(screen->fieldButton(1)));
    Sprite_MessageBox* strip = screen->messageBox();
    ASSERT_TRUE(strip->isVisible());

    auto renderer = engine::Renderer::createHeadless(960, 540);
    ASSERT_NE(renderer, nullptr);
    // Draws the screen as it stands and reads the picture back. The caller owns the surface, and
    // the deleter hands it to SDL_FreeSurface.
    auto frame = [&] {
        renderer->renderFrame(screen);
        return std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(renderer->readPixels(),
                                                                    SDL_FreeSurface);
    };
    const auto withCards = frame();
    // Hiding the cards is the only change between the two pictures, so any difference inside the
    // strip comes from cards shining through.
    for (int level = 0; level < Scene_Field::kFieldCount; ++level) {
        screen->fieldButton(level)->setVisible(false);
    }
    const auto withoutCards = frame();

    // Inside the strip, away from its rounded ends and its text.
    const engine::Rect box = strip->getBoundingBox();
    // This box is in the strip's own coordinates, unlike the strip's box above; each sample point
    // is therefore converted into the strip before the two are compared.
    const engine::Rect text = strip->label()->getBoundingBox();
    int worst = 0;
    // Samples every third unit both ways, leaving out 30 at the left and right and 10 at the top
    // and bottom.
    for (float x = box.getMinX() + 30; x < box.getMaxX() - 30; x += 3) {
        for (float y = box.getMinY() + 10; y < box.getMaxY() - 10; y += 3) {
            const engine::Vec2 inStrip = strip->convertToNodeSpace(engine::Vec2(x, y));
            if (text.containsPoint(inStrip)) {
                continue;
            }
            const engine::Color4B a = testart::pixelAt(withCards.get(), int(x), int(y));
            const engine::Color4B b = testart::pixelAt(withoutCards.get(), int(x), int(y));
            // Keeps the largest difference of a single colour channel over all samples. Pixels
            // (100, 100, 100) and (110, 130, 100) count as 30, not 40, and would still pass.
            worst =
                std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LT(worst, 40) << "the field cards show through the message strip";
}

// Both mode screens show the coins as the lobby does, at its height, clear of the title and the
// buttons; the add button opens the mall, which returns to the screen.
TEST_F(FieldScreen, BothModeScreensShowTheMoneyBarWithItsWayToTheMall) {
    for (const int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        // Starts each mode without the scenes of the one before.
        engine::Director::getInstance()->reset();
        Scene_Field* screen = openField(mode, 76543);
        ASSERT_NE(screen, nullptr);
        Sprite_MoneyBar* bar = screen->moneyBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->m_amount->getString(), "76543");
        const engine::Rect barBox = bar->getBoundingBox();
        // Compared with the lobby's own bar instead of a fixed number, so the two may move
        // together but not apart.
        EXPECT_FLOAT_EQ(barBox.getMidY(), m_lobby->moneyBar()->getBoundingBox().getMidY());
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        EXPECT_GE(barBox.getMinX(), 0);
        EXPECT_LE(barBox.getMaxY(), visible.height);
        // The title is represented by the node that holds it, so the bar has to stay clear of that
        // whole node.
        std::vector<const engine::Node*> others = {find("settings"), find("back"),
                                                   find("title")->getParent()};
        for (int level = 0; level < Scene_Field::kFieldCount; ++level) {
            others.push_back(screen->fieldButton(level));
        }
        for (const engine::Node* other : others) {
            EXPECT_FALSE(barBox.intersectsRect(other->getBoundingBox())) << other->getName();
        }

        // The record is changed without telling the bar, which has to pick up the new amount
        // within one frame.
        record().m_coins = 5;
        m_bot.advanceFrames(1);
        EXPECT_EQ(bar->m_amount->getString(), "5");
        ASSERT_TRUE(tap(bar->m_addButton));
        EXPECT_STREQ(running()->typeName(), "Scene_Mall");
        ASSERT_TRUE(m_bot.keyBack());
        m_bot.advanceFrames(1);
        // The same scene object is running again, so the mall was opened over the field screen and
        // did not replace it.
        EXPECT_EQ(running(), screen);
    }
}

}  // namespace
