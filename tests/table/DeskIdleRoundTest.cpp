// A human who never touches the screen: every move of the round is made by the time-outs.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "profile/ButtonEx.h"
#include "shell/SaveData.h"
#include "table/GameResultDialog.h"
#include "table/Layer_Win.h"
#include "table/MyCardsBatch.h"
#include "tests/table/DeskFixture.h"

namespace {

// Compares two triples as unordered tiles by sorting local copies, so the callers' arrays stay as
// they are. Repeats count: {5,3,5} matches {3,5,5} but not {3,3,5}.
bool SameTiles(const uint8_t* a, const uint8_t* b) {
    uint8_t x[3] = {a[0], a[1], a[2]}, y[3] = {b[0], b[1], b[2]};
    std::sort(x, x + 3);
    std::sort(y, y + 3);
    return std::equal(x, x + 3, y);
}

// A details row: payer and payee, kinds, money, left to right without touching, each drawn at
// a readable size and dark enough to read on the dialog's light paper. True when the row names
// several payers.
bool RowColumnsReadableAndApart(engine::Node* row) {
    const engine::Label* columns[3] = {};
    // The horizontal anchor tells which column a label is: 0 gives slot 0, 0.5 gives slot 1, 1
    // gives slot 2. A slot that no label fills stays null and is reported below.
    for (engine::Node* child : row->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            columns[static_cast<int>(label->getAnchorPoint().x * 2)] = label;
        }
    }
    float right = 0;
    for (const engine::Label* label : columns) {
        if (!label) {
            ADD_FAILURE() << "a column is missing";
            // ADD_FAILURE only records the failure, so the return is what keeps the null label
            // from being dereferenced.
            return false;
        }
        const float width = label->getContentSize().width * label->getScaleX();
        // The position is that of the anchor, so the anchored share of the scaled width is taken
        // off to get the left edge: a label at x 300, anchored at 1 and 80 wide, starts at 220.
        const float left = label->getPositionX() - label->getAnchorPoint().x * width;
        // An empty column leaves the right edge where it was, so the next text is measured against
        // the last one that is drawn.
        if (!label->getString().empty()) {
            EXPECT_GE(left, right) << label->getString();
            EXPECT_GE(label->getScaleX(), 0.7f) << label->getString();
            const engine::Color4B& ink = label->getTextColor();
            // The three channels add up to at most 765: an ink of (120, 80, 40) gives 240 and
            // passes, white fails.
            EXPECT_LT(ink.r + ink.g + ink.b, 400) << label->getString();
            right = left + width;
        }
    }
    return columns[0]->getString().find("、") != std::string::npos;
}

// A details row's three columns: parties, kinds, money.
std::array<std::string, 3> RowTexts(engine::Node* row) {
    // Uses the same anchor-to-slot rule as the column check. A missing column stays an empty
    // string, and std::stoll throws on that when a caller reads the money.
    std::array<std::string, 3> texts;
    for (engine::Node* child : row->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            texts[static_cast<int>(label->getAnchorPoint().x * 2)] = label->getString();
        }
    }
    return texts;
}

// The details of the round, opened by a tap on the result screen's button; null when none opened.
GameResultDialog* openDetails(engine::Automation& bot, Layer_Win* result) {
    const engine::Vec2 details = DeskFixture::centreOf(result->detailButton());
    bot.tap(details.x, details.y);
    bot.advanceFrames(1);
    for (engine::Node* child : result->getChildren()) {
        if (auto* dialog = dynamic_cast<GameResultDialog*>(child)) {
            return dialog;
        }
    }
    return nullptr;
}

// Watches the human's turns second by second: each must last its whole time and end in the
// forced move.
class TurnWatch {
  public:
    explicit TurnWatch(GameDesk* desk) : m_desk(desk) {}

    // Closes the turn that has ended before it opens a new one, so a discard followed at once by
    // an offer is finished and the claim starts timing in the same look.
    void look() {
        CGameLogical& logic = m_desk->logic();
        const int32_t state = m_desk->deskState();
        // A computer player throws on the first tick of its turn.
        const bool robotDiscarding =
            state == DS_DISCARD && logic.m_nCurrentChair >= 1 && logic.m_nCurrentChair <= 3;
        // The same chair with an unchanged m_nCountAllot on two looks running is taken as one turn
        // still waiting; a change in either counts as a new turn.
        if (robotDiscarding && m_robotTurn == logic.m_nCurrentChair &&
            logic.m_nCountAllot == m_robotWall) {
            ADD_FAILURE() << "chair " << int(m_robotTurn) << " waited more than a second";
        }
        // INVALID_BYTE outside a computer player's discard breaks the chain, so only two
        // consecutive looks can be compared.
        m_robotTurn = robotDiscarding ? logic.m_nCurrentChair : INVALID_BYTE;
        m_robotWall = logic.m_nCountAllot;
        const bool discarding = state == DS_DISCARD && logic.m_nCurrentChair == 0;
        if (m_turn == Turn::Discard && !discarding) {
            finishDiscard();
        }
        if (m_turn == Turn::Claim && state != DS_CLAIM) {
            // Timing starts at the look that first saw the offer, which may be later than the
            // offer itself, hence the slack in the bound: a 30-second wait noticed 0.8 seconds
            // late still measures 29.2.
            EXPECT_GE(DeskFixture::now() - m_since, 29.0)
                << "a claim was answered before its time ran out";
            EXPECT_EQ(logic.m_StandCard[0].meldCount, 0) << "an idle human made a meld";
            ++claimsPassed;
            m_turn = Turn::None;
        }
        if (m_turn == Turn::None && discarding) {
            m_turn = Turn::Discard;
            m_since = DeskFixture::now();
            // The forced tile is read when the turn opens, while it is still in the hand;
            // finishDiscard compares the throw with it afterwards.
            m_expected = m_desk->myCards()->GetForceOutCard()->m_tile;
        } else if (m_turn == Turn::None && state == DS_CLAIM) {
            m_turn = Turn::Claim;
            m_since = DeskFixture::now();
        }
    }

    int discards = 0;
    int claimsPassed = 0;

  private:
    enum class Turn { None, Discard, Claim };

    // Runs from look() once the human's discard state is gone, and relies on m_since and
    // m_expected as they were set when that turn opened.
    void finishDiscard() {
        CGameLogical& logic = m_desk->logic();
        EXPECT_GE(DeskFixture::now() - m_since, 29.0) << "a discard came before the time ran out";
        EXPECT_TRUE(DeskFixture::humanThrew(logic, m_expected))
            << "not the forced tile " << int(m_expected);
        ++discards;
        m_turn = Turn::None;
    }

    GameDesk* m_desk;
    uint8_t m_robotTurn = INVALID_BYTE;
    uint8_t m_robotWall = 0;
    Turn m_turn = Turn::None;
    double m_since = 0;
    uint8_t m_expected = INVALID_BYTE;
};

// The parameter is the game mode, which also selects the stakes, the coin limits and whether a
// void suit is awaited.
class IdleRound : public DeskFixture, public ::testing::WithParamInterface<int32_t> {};

TEST_P(IdleRound, EveryMoveIsMadeByTheTimeOutsAndTheRoundEndsOnTheResultScreen) {
    const int32_t mode = GetParam();
    GameDesk* desk = openTable(mode, 11 + mode, mode == 1 ? 100 : 200, mode == 1 ? 3000 : 12000,
                               mode == 1 ? 100000 : 400000);
    ASSERT_NE(desk, nullptr);
    CGameLogical& logic = desk->logic();
    m_bot.advance(1.05);
    ASSERT_EQ(desk->deskState(), DS_EXCHANGE);
    uint8_t suggested[3];
    // Worked out before the time-out fires, because the exchange changes the hand the suggestion
    // is based on.
    MyCardsBatch::ForceSelExChangeCard(logic.m_PlayerData[0], suggested);

    // The phase is already open here, so after 14 seconds at least 14 and at most 15.05 of it have
    // passed, and after 2 more at least 16. The two checks thus enclose the 15-second limit.
    m_bot.advance(14);
    EXPECT_EQ(logic.m_ExChange[0].sent, 0) << "the exchange went before its 15 seconds";
    m_bot.advance(2);
    ASSERT_EQ(logic.m_ExChange[0].sent, 1);
    EXPECT_TRUE(SameTiles(logic.m_ExChange[0].cards, suggested));

    if (mode == MODE_BLOOD_FIGHT) {
        ASSERT_TRUE(runUntil([&] { return desk->deskState() == DS_DING_QUE; }, 5));
        // Must wait until the exchange is over, since the received tiles can change which suit is
        // picked.
        const uint8_t fewest = MyCardsBatch::ForceQingQue(logic.m_PlayerData[0]);
        m_bot.advance(29);
        EXPECT_EQ(logic.m_DingQue[0].chosen, 0) << "the void suit went before its 30 seconds";
        m_bot.advance(2);
        ASSERT_EQ(logic.m_DingQue[0].chosen, 1);
        EXPECT_EQ(logic.m_DingQue[0].suit, fewest);
    }

    TurnWatch watch(desk);
    ASSERT_TRUE(runUntil(
        [&] {
            // Looks before testing for the result screen, so that a turn ended by the round's last
            // move is still closed and checked.
            watch.look();
            return resultScreen() != nullptr;
        },
        4000));
    EXPECT_GT(watch.discards, 0);
    EXPECT_EQ(logic.m_sysPhase, PhaseSetOver);
    EXPECT_EQ(desk->deskState(), DS_GAME_OVER);
    EXPECT_EQ(logic.m_PlayerData[0].huCount, 0) << "an idle human never declares a win";

    // Booked and saved: the file read back holds the round.
    SaveData saved;
    // Loading into a fresh object compares what was written to disk, not the record held in
    // memory.
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.m_dayToDay[0], 1);
    EXPECT_EQ(saved.m_growth[mode == MODE_BLOOD_FIGHT ? 4 : 5], 1);
    EXPECT_EQ(saved.m_coins, record().m_coins);
    // A round raises exactly one of the three counters, whichever way it ended.
    EXPECT_EQ(saved.m_winCount + saved.m_loseCount + saved.m_drawCount, 1);
}

INSTANTIATE_TEST_SUITE_P(BothModes, IdleRound, ::testing::Values(1, 2));

TEST_F(DeskFixture, ComputerPlayersSitDownWithCoinsOfTheFieldInHundreds) {
    std::set<int32_t> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        GameDesk* desk = openTable(MODE_BLOOD_FIGHT, seed, 100, 1000, 5000);
        ASSERT_NE(desk, nullptr);
        m_bot.advance(1.05);
        for (uint8_t chair = 1; chair <= 3; ++chair) {
            const int32_t coins = desk->logic().m_nScore[chair];
            EXPECT_GE(coins, 1000);
            EXPECT_LE(coins, 5000);
            EXPECT_EQ(coins % 100, 0) << coins;
            seen.insert(coins);
            EXPECT_STRNE(desk->aiName(chair), "");
        }
        // 53 is 4 × 13 + 1: four hands of thirteen and one more tile.
        EXPECT_EQ(desk->logic().m_nCountAllot, 53);
    }
    // Twelve seeds with three computer players give 36 draws from 41 possible amounts, 1000 to
    // 5000 in hundreds. The set drops repeats, so a fixed amount would leave just one entry.
    EXPECT_GT(seen.size(), 10u) << "the coins are not drawn";
}

TEST_F(DeskFixture, PlayAgainOpensANewTableAtTheSameField) {
    GameDesk* first = openTable(MODE_BLOOD_FLOW, 5, 1000, 12000, 2000000);
    ASSERT_NE(first, nullptr);
    first->logic().m_Config.m_nMaxFan = 6;  // the next round must take the whole block over
    ASSERT_TRUE(playToTheEnd());
    Layer_Win* screen = resultScreen();
    ASSERT_TRUE(screen->againButton()->isVisible());
    const engine::Vec2 again = centreOf(screen->againButton());
    m_bot.tap(again.x, again.y);
    m_bot.advanceFrames(2);

    GameDesk* next = runningDesk();
    ASSERT_NE(next, nullptr);
    // From here the old desk serves only as an address to compare with; its members are no longer
    // read.
    ASSERT_NE(next, first);
    EXPECT_EQ(next->gameMode(), MODE_BLOOD_FLOW);
    EXPECT_EQ(next->logic().m_nBaseScore, 1000);
    EXPECT_EQ(next->minCoins(), 12000);
    EXPECT_EQ(next->maxCoins(), 2000000);
    EXPECT_EQ(next->logic().m_Config.m_nMaxFan, 6);
    EXPECT_EQ(resultScreen(), nullptr);
    m_bot.advance(1.1);
    EXPECT_EQ(next->deskState(), DS_EXCHANGE);
    // Opening the next table books nothing: the count stays at the one finished round.
    EXPECT_EQ(record().m_dayToDay[0], 1);
}

TEST_F(DeskFixture, ResultScreenOffersNoNextRoundBelowTheFieldsMinimumAndShowsTheDetails) {
    GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 3);
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(playToTheEnd());
    // Changes the record in memory only; refresh() then has to decide the button anew from these
    // coins.
    record().m_coins = 2999;
    resultScreen()->refresh();
    EXPECT_FALSE(resultScreen()->againButton()->isVisible());
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    EXPECT_FLOAT_EQ(resultScreen()->detailButton()->getPositionX(), 0.5f * width);

    GameResultDialog* dialog = openDetails(m_bot, resultScreen());
    ASSERT_NE(dialog, nullptr);
    std::vector<HU_INFO*> lines;
    desk->logic().GethuFunList(lines);
    int severalPayers = 0;
    for (int chair = 0; chair < 4; ++chair) {
        dialog->showTab(chair);
        const size_t own = std::count_if(lines.begin(), lines.end(),
                                         [&](const HU_INFO* l) { return l->chair == chair; });
        // At least, not exactly: a tab also lists payments that belong to other chairs' lines.
        EXPECT_GE(dialog->listView()->getItems().size(), own) << chair;
        int64_t rowsSum = 0;
        for (engine::Node* row : dialog->listView()->getItems()) {
            severalPayers += RowColumnsReadableAndApart(row);
            // std::stoll accepts a leading sign, so "+300" reads as 300 and "-200" as -200, and
            // the rows can be summed to the chair's total.
            rowsSum += std::stoll(RowTexts(row)[2]);
        }
        EXPECT_EQ(rowsSum, dialog->total(chair)) << chair;
        const int32_t total = dialog->total(chair);
        // A total of zero is written with a plus, as "+0".
        EXPECT_EQ(dialog->totalLabel(chair)->getString(),
                  total >= 0 ? "+" + std::to_string(total) : std::to_string(total));
    }
    EXPECT_EQ(severalPayers, 0) << "every row is one payment";
    m_bot.keyBack();
    m_bot.advanceFrames(2);
    EXPECT_EQ(
        std::count_if(resultScreen()->getChildren().begin(), resultScreen()->getChildren().end(),
                      [](engine::Node* n) { return dynamic_cast<GameResultDialog*>(n); }),
        0);
}

// Two chairs that each paid for the other's gangs: on the details every row is one payment
// from one chair to another, and the payer's tab and the payee's tab tell it alike.
TEST_F(DeskFixture, DetailsTellEveryPaymentAlikeOnThePayersAndThePayeesTab) {
    bool bothWays = false;
    for (uint64_t seed = 1; seed <= 40 && !bothWays; ++seed) {
        // Each seed starts on a freshly set up fixture, so desks and results of the previous round
        // are not carried along.
        TearDown();
        SetUp();
        GameDesk* desk = openTable(MODE_BLOOD_FIGHT, seed);
        ASSERT_NE(desk, nullptr);
        ASSERT_TRUE(playToTheEnd());
        const CGameLogical& logic = desk->logic();
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 4; ++b) {
                bothWays = bothWays ||
                           (a != b && logic.m_nGangMoney[a][b] > 0 && logic.m_nGangMoney[b][a] > 0);
            }
        }
        // Rounds without gang money both ways are skipped. The first one that has it is checked,
        // and the loop condition then ends the search.
        if (!bothWays) {
            continue;
        }
        GameResultDialog* dialog = openDetails(m_bot, resultScreen());
        ASSERT_NE(dialog, nullptr);

        // The index is the chair, which lets a name be turned back into a chair below; this needs
        // the four names to differ.
        const std::string names[4] = {"我", desk->aiName(1), desk->aiName(2), desk->aiName(3)};
        // Each tab's rows as "parties|kinds", with the money seen from that tab.
        std::multiset<std::pair<std::string, int64_t>> told[4];
        for (int chair = 0; chair < 4; ++chair) {
            dialog->showTab(chair);
            for (engine::Node* row : dialog->listView()->getItems()) {
                const std::array<std::string, 3> text = RowTexts(row);
                const int64_t money = std::stoll(text[2]);
                // A zero amount has no sign to tell payer from payee, so such rows are left out.
                if (money != 0) {
                    // The multiset keeps equal payments apart: two identical rows on one tab
                    // demand two on the other.
                    told[chair].insert({text[0] + "|" + text[1], money});
                }
            }
        }
        int gangRows = 0;
        for (int chair = 0; chair < 4; ++chair) {
            for (const auto& [row, money] : told[chair]) {
                const size_t arrow = row.find(" → ");
                ASSERT_NE(arrow, std::string::npos) << row;
                const std::string payer = row.substr(0, arrow);
                // The separator is 5 bytes in UTF-8, two spaces and a 3-byte arrow. In "我 → 甲|x"
                // the arrow text is found at 3, the payee starts at 8 and the bar is at 11, which
                // leaves 11 - 3 - 5 = 3 bytes.
                const std::string payee = row.substr(arrow + 5, row.find('|') - arrow - 5);
                // Paid from the payer's tab, received on the payee's, nobody else's.
                EXPECT_EQ(money < 0 ? payer : payee, names[chair]) << row;
                const int other = static_cast<int>(
                    std::find(names, names + 4, money < 0 ? payee : payer) - names);
                // An unknown name makes std::find return the end, giving 4; stopping here keeps
                // told from being indexed past its last tab.
                ASSERT_LT(other, 4) << row;
                // The text must be identical on both tabs and only the sign may differ: 200
                // received on one is matched by -200 on the other, equally often.
                EXPECT_EQ(told[other].count({row, -money}), told[chair].count({row, money}))
                    << row << " " << money;
                gangRows += row.find("刮风下雨") != std::string::npos;
            }
        }
        // Ensures that gang payments were really among the rows compared, since the loops above
        // would also pass on empty tabs.
        EXPECT_GT(gangRows, 0);
    }
    // Without this the test would pass unchecked if no seed produced such a round.
    EXPECT_TRUE(bothWays) << "no round among the seeds had gangs paid in both directions";
}

}  // namespace
