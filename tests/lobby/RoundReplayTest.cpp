// Rounds played through the real table are kept; the history screen opens the last one, and its
// replay, run to its end with the replay bar, shows the result screen the round itself showed.
// Stepping back lands exactly where stepping forward had been one step earlier.
#include <nlohmann/json.hpp>

#include "engine/base/RunSeed.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeDump.h"
#include "engine/testing/NodeQuery.h"
#include "lobby/Scene_RoundHistory.h"
#include "profile/ButtonEx.h"
#include "shell/RoundHistoryFile.h"
#include "table/DeskCardsBatch.h"
#include "table/GameDesk.h"
#include "table/Layer_Win.h"
#include "table/MyCardsBatch.h"
#include "table/Node_ReplayBar.h"
#include "tests/lobby/GameScreensFixture.h"

namespace {

using nlohmann::json;

Layer_Win* ResultScreenOf(const GameDesk* desk) {
    for (engine::Node* child : desk ? desk->getChildren() : std::vector<engine::Node*>()) {
        if (auto* screen = dynamic_cast<Layer_Win*>(child)) {
            return screen;
        }
    }
    return nullptr;
}

// A node's dump without the parts that move with the clock: the win or lose animation, and
// where a node's world box lies while it is animated is its position anyway.
json Still(json node) {
    if (node.is_object() && node.contains("children")) {
        json kept = json::array();
        for (json& child : node["children"]) {
            if (child.value("type", "") != "Armature") {
                kept.push_back(Still(child));
            }
        }
        node["children"] = kept;
    }
    return node;
}

json StillDump(const engine::Node* node) {
    return Still(json::parse(engine::dumpNodeTree(node)));
}

class RoundReplayTest : public GameScreensFixture {
  protected:
    bool runUntil(const std::function<bool()>& done, double limitSeconds) {
        for (double waited = 0; waited < limitSeconds && !done(); waited += 0.5) {
            m_bot.advance(0.5);
        }
        return done();
    }
    // Plays the round at the table that runs, the human letting every turn run out, until the
    // result screen shows; its dump then.
    json playToTheResult() {
        if (!runUntil([] { return ResultScreenOf(runningDesk()) != nullptr; }, 4000)) {
            ADD_FAILURE() << "the round did not end";
            return json();
        }
        return StillDump(ResultScreenOf(runningDesk()));
    }
};

TEST_F(RoundReplayTest, TheLastRoundPlayedReplayedFromTheHistoryEndsAsItEnded) {
    m_app->getRoundHistory().startUp();
    Scene_Main* lobby = openLobby(50000);
    ASSERT_NE(lobby, nullptr);
    engine::fixRunSeed(32);
    ASSERT_TRUE(Scene_Main::playGameAtOnce(MODE_BLOOD_FLOW, 200, 12000, 400000));
    playToTheResult();
    // The next round at the same field, from the result screen.
    ASSERT_TRUE(tap(ResultScreenOf(runningDesk())->againButton()));
    m_bot.advance(1);
    const json played = playToTheResult();
    const CGameLogical& table = runningDesk()->logic();
    const PLAYER_DATA playedHands[4] = {table.m_PlayerData[0], table.m_PlayerData[1],
                                        table.m_PlayerData[2], table.m_PlayerData[3]};
    const int32_t coinsAfter = record().m_coins;
    const SaveData before = record();
    ASSERT_EQ(m_app->getRoundHistory().rounds().size(), 2u);

    engine::Director::getInstance()->popScene();
    m_bot.advance(1);
    Scene_RoundHistory* history = Scene_RoundHistory::create();
    ASSERT_NE(history, nullptr);
    engine::Director::getInstance()->pushScene(history);
    m_bot.advance(1);
    ASSERT_TRUE(tap(history->list()->getItems()[0]));
    m_bot.advance(1);
    GameDesk* replay = runningDesk();
    ASSERT_TRUE(replay != nullptr && replay->isReplay());
    EXPECT_EQ(replay->replay()->step, 0u);
    ASSERT_TRUE(tap(find("speed")));
    ASSERT_TRUE(tap(find("play")));
    ASSERT_TRUE(runUntil([] { return ResultScreenOf(runningDesk()) != nullptr; },
                         replay->replaySteps() * DeskReplay::kFastStepSeconds + 10));
    EXPECT_EQ(replay->replay()->step, replay->replaySteps());
    ASSERT_TRUE(played.contains("children"));
    EXPECT_EQ(StillDump(ResultScreenOf(replay)), played);
    EXPECT_EQ(0, std::memcmp(replay->logic().m_PlayerData, playedHands, sizeof playedHands));

    // Nothing of the player's moved: coins, counters and the history are as the round left them.
    EXPECT_EQ(record().m_coins, coinsAfter);
    EXPECT_EQ(record().m_winCount + record().m_loseCount + record().m_drawCount,
              before.m_winCount + before.m_loseCount + before.m_drawCount);
    EXPECT_EQ(std::memcmp(record().m_dayToDay, before.m_dayToDay, sizeof before.m_dayToDay), 0);
    EXPECT_EQ(std::memcmp(record().m_growth, before.m_growth, sizeof before.m_growth), 0);
    EXPECT_EQ(m_app->getRoundHistory().rounds().size(), 2u);

    // The result screen's next round is the replay again, from its deal; its close leads back
    // to the list.
    ASSERT_TRUE(tap(ResultScreenOf(replay)->againButton()));
    m_bot.advance(0.5);
    ASSERT_TRUE(runningDesk() != nullptr && runningDesk()->isReplay());
    EXPECT_LT(runningDesk()->replay()->step, 3u);
    ASSERT_TRUE(tap(find("leave")));
    m_bot.advance(1);
    EXPECT_EQ(running(), history);

    // The back key leaves a replay as well.
    ASSERT_TRUE(tap(history->list()->getItems()[1]));
    m_bot.advance(1);
    ASSERT_TRUE(runningDesk() != nullptr && runningDesk()->isReplay());
    m_bot.keyBack();
    m_bot.advance(1);
    EXPECT_EQ(running(), history);
}

TEST_F(RoundReplayTest, AStepBackShowsTheTableOfTheStepBefore) {
    m_app->getRoundHistory().startUp();
    ASSERT_NE(openLobby(50000), nullptr);
    engine::fixRunSeed(7);
    ASSERT_TRUE(Scene_Main::playGameAtOnce(MODE_BLOOD_FIGHT, 100, 3000, 100000));
    playToTheResult();
    const KeptRound kept = m_app->getRoundHistory().rounds().back();
    const size_t middle = kept.round.commands.size() / 2;

    engine::Scene* scene = engine::Scene::create();
    GameDesk* forward = GameDesk::createReplay(kept);
    ASSERT_TRUE(scene != nullptr && forward != nullptr);
    scene->addChild(forward, 0, GameDesk::kName);
    engine::Director::getInstance()->pushScene(scene);
    m_bot.advance(0.5);
    for (size_t step = 0; step < middle - 1; ++step) {
        ASSERT_TRUE(tap(find("stepForward")));
    }
    const json tilesBefore = StillDump(forward->deskCards());
    const json handBefore = StillDump(forward->myCards());
    PLAYER_DATA handsBefore[4];
    std::memcpy(handsBefore, forward->logic().m_PlayerData, sizeof handsBefore);
    const int wallBefore = forward->logic().m_nCountAllot;
    ASSERT_TRUE(tap(find("stepForward")));
    EXPECT_EQ(forward->replay()->step, middle);
    ASSERT_TRUE(tap(find("stepBack")));
    m_bot.advanceFrames(2);
    GameDesk* back = runningDesk();
    ASSERT_TRUE(back != nullptr && back != forward);
    EXPECT_EQ(back->replay()->step, middle - 1);
    EXPECT_EQ(StillDump(back->deskCards()), tilesBefore);
    EXPECT_EQ(StillDump(back->myCards()), handBefore);
    EXPECT_EQ(0, std::memcmp(back->logic().m_PlayerData, handsBefore, sizeof handsBefore));
    EXPECT_EQ(back->logic().m_nCountAllot, wallBefore);
    EXPECT_EQ(find("step") ? static_cast<engine::Label*>(find("step"))->getString() : "",
              "第 " + std::to_string(middle - 1) + "/" +
                  std::to_string(kept.round.commands.size()) + " 步");
}

}  // namespace
