// Quick start: which fields are candidates for the player's coins, the seeded draw among them,
// and the lobby's answer when there is none.
#include <set>
#include <string>
#include <utility>

#include "engine/base/RunSeed.h"
#include "engine/scene/Director.h"
#include "rules/CGameLogical.h"
#include "table/GameDesk.h"
#include "tests/lobby/GameScreensFixture.h"

namespace {

class QuickStart : public GameScreensFixture {
  protected:
    // Quick start from the lobby's button with the run seeded; the field drawn (mode and
    // minimum coins), or {0, 0} when no table opened.
    std::pair<int32_t, int32_t> quickStart(int32_t coins, uint64_t seed) {
        engine::Director::getInstance()->reset();
        m_lobby = openLobby(coins);
        engine::fixRunSeed(seed);
        if (!m_lobby || !tap(find("quickStart")) || !runningDesk()) {
            return {0, 0};
        }
        return {runningDesk()->gameMode(), runningDesk()->minCoins()};
    }

    Scene_Main* m_lobby = nullptr;
};

TEST_F(QuickStart, WithOneCandidateItsFieldOpensWithoutADraw) {
    EXPECT_EQ(quickStart(5000, 1), std::make_pair(1, 3000));
    EXPECT_EQ(traced("可进入的场数为1"), 1);
    EXPECT_EQ(traced("正在入场,模式1,等级0,底注100,最小3000,最大100000"), 1);
    EXPECT_EQ(runningDesk()->logic().m_nBaseScore, 100);
    // The table lies over the lobby and returns to it.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);
}

TEST_F(QuickStart, WithFourCandidatesTheSeedFixesTheDraw) {
    std::set<std::pair<int32_t, int32_t>> drawn;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        const auto field = quickStart(500000, seed);
        EXPECT_EQ(quickStart(500000, seed), field) << seed;
        drawn.insert(field);
    }
    const std::set<std::pair<int32_t, int32_t>> candidates = {
        {1, 30000}, {1, 200000}, {2, 60000}, {2, 400000}};
    EXPECT_EQ(drawn, candidates);
    EXPECT_EQ(traced("可进入的场数为4"), 48);
}

TEST_F(QuickStart, CoinsInNoFieldSayWhatTheCheapestFieldAsksUnlessTheAidIsDue) {
    // At least 100 coins pass the aid check; too few for any field, nothing starts and the
    // strip says why, as the cheapest field's own screen would.
    for (const int32_t coins : {1000, 2999}) {
        SCOPED_TRACE(coins);
        EXPECT_EQ(quickStart(coins, 1), std::make_pair(0, 0));
        EXPECT_EQ(running(), m_lobby);
        EXPECT_EQ(shownMessage(m_lobby),
                  "不好意思，您有" + std::to_string(coins) + "金币\n入该场至少需要3000金币");
        EXPECT_EQ(find("Layer_Bankruptcy"), nullptr);
    }
    EXPECT_EQ(traced("无可进入场数"), 2);
    EXPECT_EQ(Scene_Main::quickStartRefusal(2), "不好意思，您有2999金币\n入该场至少需要12000金币");

    // With 99 coins the lobby's entry already offered the aid; closed, quick start offers it again.
    engine::Director::getInstance()->reset();
    m_lobby = openLobby(99);
    ASSERT_NE(find("Layer_Bankruptcy"), nullptr);
    ASSERT_TRUE(tap(find("close")));
    ASSERT_EQ(find("Layer_Bankruptcy"), nullptr);
    EXPECT_TRUE(tap(find("quickStart")));
    EXPECT_NE(find("Layer_Bankruptcy"), nullptr);
    EXPECT_EQ(running(), m_lobby);
}

TEST_F(QuickStart, OneModeOnlyDrawsAmongItsOwnFields) {
    openLobby(500000);
    engine::fixRunSeed(3);
    EXPECT_TRUE(Scene_Main::playGameAtOnceRandom(2));
    m_bot.advanceFrames(1);
    ASSERT_NE(runningDesk(), nullptr);
    EXPECT_EQ(runningDesk()->gameMode(), 2);
    EXPECT_EQ(traced("可进入的场数为2"), 1);
}

}  // namespace
