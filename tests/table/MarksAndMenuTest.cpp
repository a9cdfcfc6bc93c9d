// Seat marks, the action menu, the turn timer and the number widgets.
#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "profile/ButtonEx.h"
#include "shell/SaveData.h"
#include "table/ActionBatch.h"
#include "table/GameMenu.h"
#include "table/Layer_Win.h"
#include "table/MarkBatch.h"
#include "table/Node_GetLoseScore.h"
#include "table/Node_NumberLabel.h"
#include "table/Sprite_PlayerInfo.h"
#include "table/TimerSp.h"
#include "tests/support/TempDir.h"
#include "tests/table/FakeDesk.h"
#include "tests/table/TableScreen.h"

namespace {

// Fixture for the widgets around the table. Each test creates the widget it needs, adds it to the
// scene and, where the widget reports to the desk or changes the record, gives it desk_. The fake
// desk writes down the calls and hands out record_, so a test can follow a click or a mark from
// the widget to the desk's call list, the player's record and the saved copy on disk.
class MarksAndMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saving goes to a temporary directory, so tests neither read nor overwrite a real record.
        // The path is set before any widget can save.
        engine::FileUtils::getInstance().setWritablePath(dir_.path());
        record_.defaultValue();
        // The desk only points at the fixture's record, so a change made through the desk is seen
        // directly in record_.
        desk_.record = &record_;
    }
    // FileUtils is shared by the whole process, so the path is put back before the temporary
    // directory goes away.
    void TearDown() override { engine::FileUtils::getInstance().setWritablePath(""); }

    // Sends a press and a release with the same touch id through the dispatcher at the middle of
    // the button. The point is converted from the button's own coordinates, so its position and
    // scale are taken into account. Hidden or disabled buttons can thus refuse the touch as they
    // would in play.
    void click(engine::Node* button) {
        const engine::Vec2 at = button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        auto* input = engine::EventDispatcher::getInstance();
        input->dispatchTouch(engine::TouchPhase::Began, 1, at);
        input->dispatchTouch(engine::TouchPhase::Ended, 1, at);
    }
    // The list grows through the whole test until clearRecord is called; the audio engine is
    // shared, so it may also hold sounds from before.
    const std::vector<std::string>& effects() const {
        return engine::AudioEngine::getInstance().nullBackend()->playedEffects();
    }

    testutil::TempDir dir_;
    tabletest::TableScreen screen_{MAHJONG_TEST_ASSETS};
    tabletest::FakeDesk desk_;
    SaveData record_;
};

TEST_F(MarksAndMenuTest, PanelsShowThePlayerAndTheDealer) {
    MarkBatch* marks = MarkBatch::create();
    screen_.scene()->addChild(marks);
    marks->SetMarkPerson(1, "王小二", 4500, 0);
    // The bytes ff and fe cannot occur in UTF-8, and the name ends after two bytes of a three-byte
    // character. The space after \xfe matters too: without it the letters of "bad" would be read
    // as more hex digits.
    marks->SetMarkPerson(3, "\xff\xfe bad \xe4\xb8", 100, 1);  // a garbled record's name
    // The screenshot makes the garbled name go through drawing as well, not just through the
    // setter.
    EXPECT_TRUE(screen_.screenshot("panels.png"));
    EXPECT_EQ(marks->panel(1)->nameLabel()->getString(), "王小二");
    EXPECT_EQ(marks->panel(1)->coinsLabel()->getString(), "4500");
    // Gender 0 gives the nv picture and 1 the nan picture.
    EXPECT_EQ(marks->panel(1)->head()->getSpriteFrame()->getName(), "img_yxz_tx_nv.png");
    EXPECT_EQ(marks->panel(3)->head()->getSpriteFrame()->getName(), "img_yxz_tx_nan.png");
    marks->SetMarkZhuang(2);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(marks->panel(seat)->dealerMark()->isVisible(), seat == 2);
    }
}

// The longest name the record holds stays inside the panel, drawn smaller; a short one keeps
// its size.
TEST_F(MarksAndMenuTest, ALongNameStaysInsideItsPanel) {
    MarkBatch* marks = MarkBatch::create();
    screen_.scene()->addChild(marks);
    // One less than kNameSize leaves room for the terminating zero. W is a wide letter, which
    // makes this a hard case for the width.
    marks->SetMarkPerson(0, std::string(SaveData::kNameSize - 1, 'W'), 12800, 1);
    marks->SetMarkPerson(1, "王小二", 4500, 0);
    // Returns the left and right edges in world coordinates, so a label that was scaled down is
    // measured at the size it is drawn, not at its content size.
    const auto span = [](const engine::Node* node) {
        return std::make_pair(node->convertToWorldSpace({0, 0}).x,
                              node->convertToWorldSpace({node->getContentSize().width, 0}).x);
    };
    const auto [panelLeft, panelRight] = span(marks->panel(0));
    const auto [nameLeft, nameRight] = span(marks->panel(0)->nameLabel());
    EXPECT_GT(nameLeft, panelLeft);
    EXPECT_LT(nameRight, panelRight);
    EXPECT_FLOAT_EQ(marks->panel(1)->nameLabel()->getScale(), 1);
    EXPECT_TRUE(screen_.screenshot("long-name.png"));
}

// At 960 x 540 a seat's name is drawn large enough to read, between the head and the coins.
TEST_F(MarksAndMenuTest, SeatNamesAreReadableAndClearOfTheHeadAndTheCoins) {
    MarkBatch* marks = MarkBatch::create();
    screen_.scene()->addChild(marks);
    // Measures in world space, so the scales of the label and of its parents are included and the
    // parts of the panel can be compared with each other.
    const auto box = [](const engine::Node* node) {
        const engine::Vec2 a = node->convertToWorldSpace({0, 0});
        const engine::Vec2 b = node->convertToWorldSpace(
            {node->getContentSize().width, node->getContentSize().height});
        return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    };
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        marks->SetMarkPerson(seat, "烟雨江南", 1234567, seat % 2);
        Sprite_PlayerInfo* panel = marks->panel(seat);
        const engine::Rect name = box(panel->nameLabel());
        EXPECT_GE(name.size.height, 18) << "the name is drawn too small to read";
        EXPECT_FLOAT_EQ(panel->nameLabel()->getScale(), 1) << "a four-character name fits";
        const engine::Rect coins = box(panel->coinsLabel());
        // Upward is positive: the coins lie below the name and the head above it. One unit of
        // overlap is allowed on each side.
        EXPECT_GE(name.getMinY(), coins.getMaxY() - 1);
        EXPECT_LE(name.getMaxY(), box(panel->head()).getMinY() + 1);
        EXPECT_TRUE(box(panel).containsPoint(name.origin));
    }
    EXPECT_TRUE(screen_.screenshot("names.png"));
}

// The choices come in seat by seat, but no mark may appear before the fourth is known, as that
// would show a player's suit while others are still choosing.
TEST_F(MarksAndMenuTest, VoidSuitMarksAppearOnlyAfterTheFourthChoice) {
    MarkBatch* marks = MarkBatch::create();
    screen_.scene()->addChild(marks);
    marks->showDingQueSigns(true);
    EXPECT_TRUE(marks->panel(2)->choosingSign()->isVisible());
    const uint8_t suits[4] = {PAI_TONG, PAI_WAN, PAI_TIAO, PAI_WAN};
    // Seats 0 to 2 choose first, and after each choice all four panels are checked, including
    // those that have already chosen.
    for (uint8_t chair = 0; chair < 3; ++chair) {
        marks->SetMarkDingQue(chair, suits[chair]);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_FALSE(marks->panel(seat)->voidSuitMark()->isVisible());
        }
    }
    // The last choice reveals the four marks together, each with the picture of its own seat's
    // suit.
    marks->SetMarkDingQue(3, suits[3]);
    const char* pictures[4] = {"img_yxz_zi_tong.png", "img_yxz_zi_wan.png", "img_yxz_zi_tiao.png",
                               "img_yxz_zi_wan.png"};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(marks->panel(seat)->voidSuitMark()->isVisible());
        EXPECT_EQ(marks->panel(seat)->voidSuitMark()->getSpriteFrame()->getName(), pictures[seat]);
    }
}

TEST_F(MarksAndMenuTest, TheHuCountShowsFromOneWin) {
    MarkBatch* marks = MarkBatch::create();
    screen_.scene()->addChild(marks);
    struct Case {
        int huType, count;
        const char* picture;
        bool countShown;
    };
    for (const Case& c :
         {Case{0, 0, "img_yxz_zi_hu.png", false}, Case{0, 2, "img_yxz_zi_hu.png", true},
          Case{1, 0, "img_yxz_zi_zm.png", false}}) {
        // The same panel is used for the three cases in turn. The last therefore also checks that
        // the count and the times sign shown for two wins are hidden again.
        marks->SetMarkHU(2, c.huType, c.count);
        Sprite_PlayerInfo* panel = marks->panel(2);
        EXPECT_TRUE(panel->huMark()->isVisible());
        EXPECT_EQ(panel->huMark()->getSpriteFrame()->getName(), c.picture);
        EXPECT_EQ(panel->huCount()->isVisible(), c.countShown);
        EXPECT_EQ(panel->timesSign()->isVisible(), c.countShown);
        // The text is compared only when it is shown; a hidden count may keep an older number.
        if (c.countShown) {
            EXPECT_EQ(panel->huCount()->getString(), std::to_string(c.count));
        }
    }
}

// Both counters move only when the seat is 0 and the win is self-drawn, huType 1. The daily count
// goes 4 to 5 and the growth count 7 to 8 on the one mark that meets both conditions.
TEST_F(MarksAndMenuTest, OnlyTheHumansSelfDrawnWinFeedsItsMissions) {
    MarkBatch* marks = MarkBatch::create();
    marks->setDesk(&desk_);
    screen_.scene()->addChild(marks);
    record_.m_dayToDay[2] = 4;
    record_.m_growth[3] = 7;
    marks->SetMarkHU(1, 1, 0);  // a computer's self-draw
    marks->SetMarkHU(0, 0, 1);  // the human's win on a discard (and every mode-2 win)
    EXPECT_EQ(record_.m_dayToDay[2], 4);
    EXPECT_EQ(record_.m_growth[3], 7);
    marks->SetMarkHU(0, 1, 0);
    EXPECT_EQ(record_.m_dayToDay[2], 5);
    EXPECT_EQ(record_.m_growth[3], 8);
    // A second record read from disk shows that the mark itself saved the change, without another
    // call.
    SaveData saved;
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.m_growth[3], 8);
    // A daily value of -1 is a state and not a count: adding to it would give 0 and open the
    // mission again. The growth count has no such stop here and goes on to 9.
    record_.m_dayToDay[2] = -1;  // reward claimed today
    marks->SetMarkHU(0, 1, 0);
    EXPECT_EQ(record_.m_dayToDay[2], -1);
    EXPECT_EQ(record_.m_growth[3], 9);
}

TEST_F(MarksAndMenuTest, ClaimsPlayTheSeatsVoiceAndAnimation) {
    MarkBatch* marks = MarkBatch::create();
    screen_.scene()->addChild(marks);
    marks->SetMarkPerson(1, "a", 0, GENDER_WOMAN);
    marks->SetMarkPerson(3, "b", 0, GENDER_MAN);
    // Starts the list of sounds afresh, so the sizes and indexes below count only the claims made
    // here.
    engine::AudioEngine::getInstance().nullBackend()->clearRecord();

    // Passing is not announced: there is no sound and no animation, and lastAnimation stays null
    // because nothing has played yet.
    marks->SetMarkAction(1, CMD_CANCEL, 0);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(marks->lastAnimation(), nullptr);

    marks->SetMarkAction(1, CMD_WAN_GANG, 0);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0], "sound/woman/gang-2.OGG");
    // The cast relies on a gang being drawn by an Armature; the skeleton's name then shows that
    // the right one was loaded.
    auto* gang = static_cast<engine::Armature*>(marks->lastAnimation());
    ASSERT_NE(gang, nullptr);
    ASSERT_NE(gang->getSkeleton(), nullptr);
    EXPECT_EQ(gang->getSkeleton()->name, "fla_gang");
    EXPECT_TRUE(gang->isVisible());
    EXPECT_EQ(gang->getCurrentAnimation(), "play");
    EXPECT_FLOAT_EQ(gang->getPositionX(), 0.46f * 960);
    EXPECT_FLOAT_EQ(gang->getPositionY(), 0.6f * 540);

    // The one gang animation moves to the next seat that gangs.
    marks->SetMarkAction(3, CMD_AN_GANG, 0);
    EXPECT_EQ(marks->lastAnimation(), gang);
    EXPECT_FLOAT_EQ(gang->getPositionX(), 960);

    // The self-drawn win gets its own animation, placed a tenth of the height above 0.48: 0.58 *
    // 540 = 313.2.
    marks->SetMarkAction(3, CMD_HU, HM_ZIMO);
    EXPECT_EQ(effects().back(), "sound/man/hu.OGG");
    EXPECT_NE(marks->lastAnimation(), gang);
    EXPECT_FLOAT_EQ(marks->lastAnimation()->getPositionY(), (0.48f + 0.1f) * 540);
    engine::Node* zimo3 = marks->lastAnimation();
    // Unlike the gang animation, this one is not moved between seats, so a second winner does not
    // take it from the first.
    marks->SetMarkAction(1, CMD_HU, HM_ZIMO);
    EXPECT_NE(marks->lastAnimation(), zimo3);  // one per seat
}

TEST_F(MarksAndMenuTest, TheScorePopupRisesWaitsAndHides) {
    MarkBatch* marks = MarkBatch::create();
    screen_.scene()->addChild(marks);
    marks->showScorePopup(0, -1200);
    Node_GetLoseScore* popup = marks->scorePopup(0);
    const engine::Vec2 start(0.056f * 960, 0.261f * 540);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FLOAT_EQ(popup->getScale(), 0.5f);
    // The minus sign is not part of this text: the label holds only the amount.
    EXPECT_EQ(popup->digitsLabel()->getString(), "1200");
    const float rise = 0.045f * 540;
    // The popup rises 0.045 * 540 = 24.3 units at 30 units a second, so this step of 0.81 seconds
    // ends just as it reaches the top.
    screen_.advance(rise / 30);
    EXPECT_NEAR(popup->getPositionY(), start.y + rise, 0.01);
    EXPECT_EQ(popup->getOpacity(), 255);
    // After the rise the popup is still there at 0.7 seconds and gone at 0.85, so the wait ends
    // between the two. It is then back at its starting height, ready for the next score.
    screen_.advance(0.7f);
    EXPECT_TRUE(popup->isVisible());
    screen_.advance(0.15f);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_NEAR(popup->getPositionY(), start.y, 0.01);

    // The right seat's popup ends at 0.968 of the width.
    marks->showScorePopup(3, 400);
    Node_GetLoseScore* right = marks->scorePopup(3);
    // The popup is drawn at half scale, so its right edge is its position plus half of scoreWidth.
    // That edge is fixed at 0.968 * 960 = 929.28, so a longer number has to start further left.
    EXPECT_NEAR(right->getPositionX() + right->scoreWidth() * 0.5f, 0.968f * 960, 0.01);
}

TEST_F(MarksAndMenuTest, TheMenuEnablesWhatIsOfferedAndHidesWithNoOffer) {
    ActionBatch* menu = ActionBatch::create();
    menu->setDesk(&desk_);
    screen_.scene()->addChild(menu);
    EXPECT_FALSE(menu->isVisible());

    // Passing alone is not an offer: with nothing to claim the menu stays hidden.
    menu->show(false, false, false, false, false);
    EXPECT_FALSE(menu->isVisible());

    menu->show(false, true, false, false, true);  // only a concealed gang after a draw
    EXPECT_TRUE(menu->isVisible());
    struct Expect {
        ActionBatch::ButtonId id;
        bool visible, enabled;
    };
    // Buttons that are not offered stay in their place, greyed, while the suit buttons are hidden.
    // For a hidden button only the visibility is checked, so the last value in the BTN_WAN row is
    // not used.
    for (const Expect& e :
         {Expect{ActionBatch::BTN_PASS, true, true}, Expect{ActionBatch::BTN_PENG, true, false},
          Expect{ActionBatch::BTN_GANG, true, true}, Expect{ActionBatch::BTN_HU, true, false},
          Expect{ActionBatch::BTN_WAN, false, true}}) {
        EXPECT_EQ(menu->button(e.id)->isVisible(), e.visible) << e.id;
        if (e.visible) {
            EXPECT_EQ(menu->button(e.id)->isEnabled(), e.enabled) << e.id;
            EXPECT_EQ(menu->button(e.id)->isBright(), e.enabled) << e.id;
        }
    }
    click(menu->button(ActionBatch::BTN_PENG));  // grey: nothing happens
    EXPECT_TRUE(desk_.calls.empty());
    click(menu->button(ActionBatch::BTN_PASS));
    EXPECT_EQ(desk_.calls, std::vector<std::string>{"ActionX"});
    // Passing also closes the menu; the grey button before it neither called the desk nor closed
    // anything.
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MarksAndMenuTest, EachButtonCallsTheDesk) {
    ActionBatch* menu = ActionBatch::create();
    menu->setDesk(&desk_);
    screen_.scene()->addChild(menu);
    record_.m_dayToDay[3] = 0;
    record_.m_growth[2] = 0;
    struct Case {
        bool afterDraw;
        ActionBatch::ButtonId id;
        const char* call;
    };
    for (const Case& c : {Case{false, ActionBatch::BTN_PENG, "ActionP"},
                          Case{false, ActionBatch::BTN_GANG, "ActionZG"},
                          Case{true, ActionBatch::BTN_GANG, "ActionMoG"},
                          Case{false, ActionBatch::BTN_HU, "Action_H 0"}}) {
        desk_.calls.clear();
        // The menu is shown again for each case, because every click closes it. The last argument
        // decides which call the gang button makes: ActionZG on another's discard and ActionMoG
        // after a draw.
        menu->show(true, false, true, true, c.afterDraw);
        click(menu->button(c.id));
        EXPECT_EQ(desk_.calls, std::vector<std::string>{c.call});
        EXPECT_FALSE(menu->isVisible());
    }
    // Both counters began at 0 and four buttons were clicked. Only the two gang clicks add to
    // them; the peng and the win do not.
    EXPECT_EQ(record_.m_dayToDay[3], 2);  // the two gangs
    EXPECT_EQ(record_.m_growth[2], 2);

    desk_.calls.clear();
    // The suit choice uses the same menu node with other buttons: passing is not possible here, so
    // that button is hidden.
    menu->showDingQue();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->button(ActionBatch::BTN_PASS)->isVisible());
    EXPECT_FLOAT_EQ(menu->button(ActionBatch::BTN_TIAO)->getScale(), 0.9f);
    click(menu->button(ActionBatch::BTN_TIAO));
    EXPECT_EQ(desk_.calls, std::vector<std::string>{"ActionDingQue 0 1"});
    EXPECT_FALSE(menu->isVisible());
}

// The in-game menu and the result screen act on the desk through its interface alone: the
// exchange panel's buttons, and the result screen's next round, which stays offered only while
// the desk says the human may play again.
TEST_F(MarksAndMenuTest, TheInGameMenuAndTheResultScreenAskTheDesk) {
    GameMenu* menu = GameMenu::create();
    ASSERT_NE(menu, nullptr);
    menu->setDesk(&desk_);
    screen_.scene()->addChild(menu);
    // Both buttons make the same call and differ in its argument: 0 to choose again, 1 to send the
    // choice.
    click(menu->reselectButton());
    click(menu->confirmButton());
    EXPECT_EQ(desk_.calls, (std::vector<std::string>{"ActionSelExCard 0", "ActionSelExCard 1"}));
    EXPECT_FALSE(menu->exchangePanel()->isVisible());  // sent: the panel is put away

    for (const bool mayPlayAgain : {true, false}) {
        desk_.calls.clear();
        // Set before refresh, which is where the result screen asks the desk and decides whether
        // to show the button.
        desk_.mayPlayAgain = mayPlayAgain;
        Layer_Win* result = Layer_Win::create();
        ASSERT_NE(result, nullptr);
        result->setDesk(&desk_);
        result->setPosition(screen_.scene()->getContentSize().width / 2,
                            screen_.scene()->getContentSize().height / 2);
        screen_.scene()->addChild(result);
        result->refresh();
        EXPECT_EQ(result->againButton()->isVisible(), mayPlayAgain);
        if (mayPlayAgain) {
            click(result->againButton());
            EXPECT_EQ(desk_.calls, std::vector<std::string>{"playAgain"});
            EXPECT_TRUE(result->isVisible());  // no new table came: the screen stays
        }
        // Takes this screen out before the next round of the loop adds its own, so two result
        // screens do not lie over each other.
        result->removeFromParent();
    }
}

TEST_F(MarksAndMenuTest, TheTimerShowsSecondsAndPointsAtTheSeat) {
    TimerSp* timer = TimerSp::create();
    screen_.scene()->addChild(timer);
    // The second argument is the seat, so one call sets both the number and the pointer.
    timer->SetTime(12, 3);
    EXPECT_EQ(timer->secondsLabel()->getString(), "12");
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(timer->pointer(seat)->isVisible(), seat == 3);
    }
    // The pointers are turned by 90 degrees from one seat to the next: 180 for seat 0, 270 for
    // seat 1.
    EXPECT_FLOAT_EQ(timer->pointer(0)->getRotation(), 180);
    EXPECT_FLOAT_EQ(timer->pointer(1)->getRotation(), 270);
    // Moves the pointer only; the 12 seconds set earlier must survive it.
    timer->SetChair(1);
    EXPECT_TRUE(timer->pointer(1)->isVisible());
    EXPECT_FALSE(timer->pointer(3)->isVisible());
    EXPECT_EQ(timer->getSeconds(), 12);
}

TEST_F(MarksAndMenuTest, SignedScoresPickTheirSignAndDigits) {
    Node_GetLoseScore* score = Node_GetLoseScore::create();
    screen_.scene()->addChild(score);
    struct Case {
        int32_t score;
        const char *sign, *text;
    };
    // Zero takes the plus sign. INT32_MIN is the edge: its amount, 2147483648, does not fit in an
    // int32_t, so the sign has to be removed in a wider type.
    for (const Case& c :
         {Case{-1200, "img_ddz_jb_jian.png", "1200"}, Case{0, "img_ddz_jb_jia.png", "0"},
          Case{INT32_MIN, "img_ddz_jb_jian.png", "2147483648"}}) {
        score->setScore(c.score);
        EXPECT_EQ(score->sign()->getSpriteFrame()->getName(), c.sign);
        EXPECT_EQ(score->digitsLabel()->getString(), c.text);
        EXPECT_TRUE(score->digitsLabel()->isCharMap());
    }
    // No picture that the signs and digits asked for was absent from the assets.
    EXPECT_TRUE(screen_.missing().empty());
}

TEST_F(MarksAndMenuTest, NumberLabelsSpaceTheirDigits) {
    Node_NumberLabel* number = Node_NumberLabel::create();
    screen_.scene()->addChild(number);
    // The digits are cut from one picture in cells 11 wide and 17 high, the first of them being
    // '0'.
    ASSERT_TRUE(number->setCharMap("img_yxz_zi_sz.png", 11, 17, '0'));
    number->setDigitSpacing(-3);
    number->setInt(100);
    EXPECT_EQ(number->digits(), 3);
    // With a spacing of -3 each further digit adds 11 - 3 = 8, so 100 is 11 + 8 + 8 = 27 wide.
    EXPECT_FLOAT_EQ(number->integerWidth(), 27);
    // Digit labels are numbered from the units upward: label 2 is the hundreds at x = 0, and label
    // 0 the units at 2 * 8 = 16.
    EXPECT_EQ(number->digitLabel(2)->getString(), "1");
    EXPECT_FLOAT_EQ(number->digitLabel(2)->getPositionX(), 0);
    EXPECT_FLOAT_EQ(number->digitLabel(0)->getPositionX(), 16);
    // Zero still takes one digit. The tens label was in use for 100 and must be emptied, or the
    // old digit would remain beside the new number.
    number->setInt(0);
    EXPECT_EQ(number->digits(), 1);
    EXPECT_EQ(number->digitLabel(0)->getString(), "0");
    EXPECT_EQ(number->digitLabel(1)->getString(), "");
    // Ten digits, and above the range of a 32-bit int, so the number has to be taken as a 64-bit
    // value.
    number->setInt(4294967295LL);
    EXPECT_EQ(number->digits(), 10);
}

}  // namespace
