// 牌局记录: the kept rounds newest first with their date, mode, field, coloured result and
// biggest win; a hundred rows scroll to the last; an empty history says so; a row opens its
// round; the profile leads there and back leads home.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <vector>

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "lobby/Layer_PersonalInfo.h"
#include "lobby/Node_HistoryStatistics.h"
#include "lobby/RoundHistoryText.h"
#include "lobby/RoundStatistics.h"
#include "lobby/Scene_RoundHistory.h"
#include "shell/RoundHistoryFile.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using engine::Director;

// Builds kept rounds by hand and checks what the history makes of them, without playing at a
// table. The screen tests append rounds to the app's own history, push the screen over the
// fixture's scene and read back its labels, colours, sizes and scroll offset. Rounds go in before
// the screen is opened, and frames are advanced by hand between an input and the check that
// depends on it. The last few tests but one need no screen: they call the text functions and the
// statistics reader directly.
KeptRound Round(int64_t when, int mode, int base, int64_t result, std::vector<KeptWin> wins) {
    KeptRound kept;
    kept.when = when;
    kept.round.mode = mode;
    kept.round.base = static_cast<uint16_t>(base);
    // The second seat takes the opposite amount, so the four results sum to zero. INT64_MAX can be
    // passed since its negative still fits; INT64_MIN could not be negated.
    kept.results = {result, -result, 0, 0};
    kept.humanWins = std::move(wins);
    return kept;
}

// The texts of a row, left to right.
std::vector<std::string> TextsOf(const engine::Node* row) {
    std::vector<std::string> texts;
    for (const engine::Node* child : row->getChildren()) {
        // Children that are not labels are skipped, so the expected lists hold texts alone. The
        // order is that in which the row holds its children, not one worked out from their
        // positions.
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

// Counts labels only, so the fourth here is the fourth text of TextsOf: after date, mode and field
// comes the result. A row with fewer than four labels gives null, which the callers do not expect.
const engine::Label* ResultLabel(const engine::Node* row) {
    int column = 0;
    for (const engine::Node* child : row->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            if (++column == 4) {
                return label;
            }
        }
    }
    return nullptr;
}

class RoundHistoryScreenTest : public lobbytest::LobbyFixture {
  protected:
    // Runs one frame after the push, so the tests read a screen that has been through an update.
    // When creation fails nothing is pushed and null comes back, which each caller asserts against
    // first.
    Scene_RoundHistory* openScreen() {
        Scene_RoundHistory* screen = Scene_RoundHistory::create();
        if (screen) {
            Director::getInstance()->pushScene(screen);
            m_screen.advance(1.0 / 60);
        }
        return screen;
    }
    RoundHistoryFile& history() { return m_app->getRoundHistory(); }
};

TEST_F(RoundHistoryScreenTest, RowsShowTheKeptRoundsNewestFirstWithTheirResultColoured) {
    history().startUp();
    // Local noon keeps the expected clock times the same in whatever time zone the test runs; 3600
    // and 7200 seconds later read 13:00 and 14:00.
    const int64_t noon = lobbytest::localNoon(2026, 12, 24);
    history().append(Round(noon, MODE_BLOOD_FIGHT, 500, -500, {}));
    // A win is given as hand, fan and whether it was self-drawn. Two wins here share the top 3
    // fan, and the row is expected to name the earlier one, hand 23.
    history().append(Round(noon + 3600, MODE_BLOOD_FLOW, 10000, 2400,
                           {{21, 1, false}, {23, 3, true}, {22, 3, false}}));
    history().append(Round(noon + 7200, MODE_BLOOD_FLOW, 300, 0, {}));
    Scene_RoundHistory* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    const auto& rows = screen->list()->getItems();
    ASSERT_EQ(rows.size(), 3u);
    // A base of 300 has no field name in this mode, so the base itself is shown. A result of zero
    // carries no plus sign.
    EXPECT_EQ(TextsOf(rows[0]),
              (std::vector<std::string>{"12-24 14:00", "血流成河", "底注 300", "0", "未胡牌"}));
    EXPECT_EQ(TextsOf(rows[1]), (std::vector<std::string>{"12-24 13:00", "血流成河", "传奇场",
                                                          "+2400", "清一色 3番"}));
    EXPECT_EQ(TextsOf(rows[2]),
              (std::vector<std::string>{"12-24 12:00", "血战到底", "高手场", "-500", "未胡牌"}));
    const engine::Color3B gain = ResultLabel(rows[1])->getColor();
    const engine::Color3B loss = ResultLabel(rows[2])->getColor();
    // Only the balance of green and red is compared, so the exact shades may change without
    // breaking the test.
    EXPECT_GT(gain.g, gain.r);
    EXPECT_GT(loss.r, loss.g);
    EXPECT_FALSE(screen->getChildByName("empty") && screen->getChildByName("empty")->isVisible());
}

TEST_F(RoundHistoryScreenTest, AHundredRowsScrollToTheOldestAndARowOpensItsRound) {
    history().startUp();
    for (int i = 0; i < 100; ++i) {
        // Time and result both grow with i, so the newest row is 1800000099 and the oldest
        // 1800000000, which tells the two taps below apart.
        history().append(Round(1800000000 + i, MODE_BLOOD_FIGHT, 100, i, {}));
    }
    Scene_RoundHistory* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    engine::ui::ListView* list = screen->list();
    ASSERT_EQ(list->getItems().size(), 100u);
    EXPECT_GT(list->getMaxScroll(), 50 * 62.0f);
    std::vector<int64_t> opened;
    screen->setOnRowOpened([&](const KeptRound& round) { opened.push_back(round.when); });

    tap(list->getItems()[0]);
    // The last row lies far outside the visible part at first; the jump and a frame bring it under
    // the tap.
    list->jumpToBottom();
    m_screen.advance(1.0 / 60);
    tap(list->getItems()[99]);
    EXPECT_EQ(opened, (std::vector<int64_t>{1800000099, 1800000000}));

    // A drag scrolls: the row under the finger when it lifts is not opened.
    list->jumpToTop();
    m_screen.advance(1.0 / 60);
    const engine::Vec2 from = testutil::HeadlessScreen::centreOf(list->getItems()[2]);
    testutil::HeadlessScreen::touch(engine::TouchPhase::Began, from);
    // Ten moves of 20 units, a frame after each, carry the finger 200 units up. The check below
    // asks for more than half of that as scroll.
    for (int step = 1; step <= 10; ++step) {
        testutil::HeadlessScreen::touch(engine::TouchPhase::Moved,
                                        from + engine::Vec2(0, 20 * step));
        m_screen.advance(1.0 / 60);
    }
    testutil::HeadlessScreen::touch(engine::TouchPhase::Ended, from + engine::Vec2(0, 200));
    m_screen.advance(1.0 / 60);
    EXPECT_GT(list->getScrollOffset(), 100);
    // Still the two rounds from the taps above; the drag added none.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(RoundHistoryScreenTest, AnEmptyHistorySaysSoAndBackReturnsToTheScreenBelow) {
    Scene_RoundHistory* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    const engine::Node* empty = screen->panel()->getChildByName("empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    // The notice belongs to the list's tab, so it must go together with the list even though the
    // history is still empty.
    screen->selectTab(Scene_RoundHistory::Tab::Statistics);
    EXPECT_FALSE(empty->isVisible());
    EXPECT_FALSE(screen->list()->isVisible());
    tap(screen->backButton());
    m_screen.advance(1.0 / 60);
    EXPECT_NE(Director::getInstance()->getRunningScene(), screen);
}

TEST_F(RoundHistoryScreenTest, TheProfilesButtonOpensTheHistory) {
    Layer_PersonalInfo* profile = Layer_PersonalInfo::create();
    ASSERT_NE(profile, nullptr);
    m_screen.scene()->addChild(profile);
    m_screen.advance(1.0 / 60);
    const engine::Node* button = nullptr;
    // The button sits one level down, inside one of the profile's panels, so each panel is asked
    // for it by name.
    for (engine::Node* panel : profile->getChildren()) {
        if (engine::Node* found = panel->getChildByName("history")) {
            button = found;
        }
    }
    ASSERT_NE(button, nullptr);
    tap(button);
    m_screen.advance(1.0 / 60);
    EXPECT_NE(dynamic_cast<Scene_RoundHistory*>(Director::getInstance()->getRunningScene()),
              nullptr);
}

TEST(RoundHistoryTextTest, DatesFieldsAndResultsReadAsThePlayerExpects) {
    EXPECT_EQ(history_text::Date(lobbytest::localNoon(2027, 1, 4)), "01-04 12:00");
    // A time too large to be turned into a date gives dashes.
    EXPECT_EQ(history_text::Date(INT64_MAX), "--");
    // The name depends on mode and base together: 100 is a named field in the first mode but falls
    // back to the bare base in the other, and 5000 has a different name in each.
    EXPECT_EQ(history_text::FieldName(MODE_BLOOD_FIGHT, 100), "新手场");
    EXPECT_EQ(history_text::FieldName(MODE_BLOOD_FIGHT, 5000), "雀神场");
    EXPECT_EQ(history_text::FieldName(MODE_BLOOD_FLOW, 200), "初级场");
    EXPECT_EQ(history_text::FieldName(MODE_BLOOD_FLOW, 5000), "王者场");
    EXPECT_EQ(history_text::FieldName(MODE_BLOOD_FLOW, 100), "底注 100");
    EXPECT_EQ(history_text::Coins(INT64_MIN + 1), std::to_string(INT64_MIN + 1));
    // A hand number without a name of its own reads as a plain win.
    EXPECT_EQ(history_text::HandName(0), "胡牌");
}

TEST(RoundStatisticsTest, EachModeCountsItsRoundsCoinsWinsAndBiggestHandAndTheCurveRunsOn) {
    std::deque<KeptRound> rounds;
    rounds.push_back(Round(1, MODE_BLOOD_FIGHT, 100, 300, {{23, 3, true}}));
    rounds.push_back(Round(2, MODE_BLOOD_FIGHT, 100, -200, {}));
    rounds.push_back(Round(3, MODE_BLOOD_FLOW, 200, 0, {{21, 1, false}, {22, 2, true}}));
    rounds.push_back(Round(4, MODE_BLOOD_FLOW, 200, 900, {{21, 2, true}, {26, 4, false}}));
    // A file may say anything: a result is read as a balance would hold it.
    rounds.push_back(Round(5, MODE_BLOOD_FLOW, 200, INT64_MAX, {{26, 4, true}}));
    // The INT64_MAX result is counted as INT32_MAX, which keeps the sums below within 64 bits.
    const RoundStatistics statistics = ReadRoundStatistics(rounds);

    const ModeStatistics& fight = statistics.of(MODE_BLOOD_FIGHT);
    EXPECT_EQ(fight.rounds, 2);
    EXPECT_EQ(fight.roundsWon, 1);
    EXPECT_EQ(fight.winRatePercent(), 50);
    EXPECT_EQ(fight.coinsWon, 300);
    EXPECT_EQ(fight.coinsLost, 200);
    EXPECT_EQ(fight.selfDrawnWins, 1);
    EXPECT_EQ(fight.biggestHand, 23);

    const ModeStatistics& flow = statistics.of(MODE_BLOOD_FLOW);
    EXPECT_EQ(flow.rounds, 3);
    // A round counts as won by its result, not by its hands: the third round has two wins but a
    // result of 0, so only the last two count.
    EXPECT_EQ(flow.roundsWon, 2);
    // Two of three is 66.67 percent, cut down to 66 rather than rounded.
    EXPECT_EQ(flow.winRatePercent(), 66);
    EXPECT_EQ(flow.coinsWon, 900 + int64_t{INT32_MAX});
    EXPECT_EQ(flow.coinsLost, 0);
    EXPECT_EQ(flow.selfDrawnWins, 3);
    EXPECT_EQ(flow.biggestFan, 4);
    EXPECT_EQ(flow.biggestHand, 26) << "the first of the biggest";

    // Hands are counted over both modes, with hand 21 at index 0, 22 at 1, 23 at 2 and 26 at 5.
    EXPECT_EQ(statistics.handsWon[0], 2);  // 平胡
    EXPECT_EQ(statistics.handsWon[1], 1);  // 碰碰胡
    EXPECT_EQ(statistics.handsWon[2], 1);  // 清一色
    EXPECT_EQ(statistics.handsWon[5], 2);  // 清碰
    // Each point is the running sum after a round: 300, then 300 - 200 = 100, unchanged by the 0,
    // then 100 + 900 = 1000.
    EXPECT_EQ(statistics.coinCurve,
              (std::vector<int64_t>{300, 100, 100, 1000, 1000 + int64_t{INT32_MAX}}));
    // With no rounds the rate is 0, not a division by zero.
    EXPECT_EQ(ReadRoundStatistics({}).of(MODE_BLOOD_FLOW).winRatePercent(), 0);
}

TEST_F(RoundHistoryScreenTest, TheStatisticsPageDrawsTheHandsAsBarsAndTheCoinsAsACurve) {
    history().startUp();
    history().append(Round(1, MODE_BLOOD_FIGHT, 100, -300, {}));
    history().append(Round(2, MODE_BLOOD_FLOW, 200, 900, {{21, 1, false}, {21, 2, true}}));
    history().append(Round(3, MODE_BLOOD_FLOW, 200, -100, {{23, 3, false}}));
    Scene_RoundHistory* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tap(screen->tabButton(Scene_RoundHistory::Tab::Statistics));
    EXPECT_EQ(screen->selectedTab(), Scene_RoundHistory::Tab::Statistics);
    const Node_HistoryStatistics* page = screen->statistics();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(screen->list()->isVisible());

    const auto& bars = page->handBars();
    ASSERT_EQ(bars.size(), static_cast<size_t>(RoundStatistics::kHands));
    // Hand 21 was won twice, hand 23 once and hand 22 never, so the widths must fall in that
    // order, down to exactly 0.
    EXPECT_GT(bars[0]->getContentSize().width, bars[2]->getContentSize().width);
    EXPECT_GT(bars[2]->getContentSize().width, 0);
    EXPECT_EQ(bars[1]->getContentSize().width, 0);

    // -300, +600, +500: one column below the zero line, two above, the highest the tallest.
    const auto& columns = page->curveColumns();
    ASSERT_EQ(columns.size(), 3u);
    const auto colour = [](const engine::Node* column) {
        return static_cast<const engine::LayerColor*>(column)->getColor();
    };
    EXPECT_GT(colour(columns[0]).r, colour(columns[0]).g);
    EXPECT_GT(colour(columns[1]).g, colour(columns[1]).r);
    // The top of the losing column may not reach above the foot of the gaining one, with half a
    // unit allowed for rounding.
    EXPECT_LT(columns[0]->getPositionY() + columns[0]->getContentSize().height,
              columns[1]->getPositionY() + 0.5f);
    EXPECT_GT(columns[1]->getContentSize().height, columns[2]->getContentSize().height);
    for (const engine::Node* column : columns) {
        EXPECT_GT(column->getPositionX(), bars[0]->getPositionX() - 100);
    }
}

}  // namespace
