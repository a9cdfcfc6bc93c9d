/*
 * Builds a fresh app and player record for each test, puts a game desk on screen and moves the
 * virtual clock for it. Both openers fix the seed first, then create the scene and desk and hand
 * them to the director. The lookups start from the director's running scene, so they follow a
 * change of table. Waiting goes through runUntil, which polls a condition between steps of the
 * clock.
 */
#include "tests/table/DeskFixture.h"

#include <cstdlib>

#include "engine/base/RunSeed.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "table/GameScene.h"
#include "table/Layer_Win.h"

void DeskFixture::SetUp() {
    m_app = std::make_unique<AppDelegate>();
    record().defaultValue();
    record().m_coins = 50000;
    record().save();
    AppDelegate::loadStartUpAtlases();
}

// The director lets go of its scenes while the app still exists; the app goes last. Tests also
// call this in mid-test, followed by SetUp, to get another fresh table.
void DeskFixture::TearDown() {
    engine::Director::getInstance()->reset();
    m_lobby.reset();
    m_app.reset();
}

GameDesk* DeskFixture::openTable(int32_t mode, uint64_t seed, uint16_t base, int32_t min,
                                 int32_t max) {
    engine::fixRunSeed(seed);
    GameScene* scene = GameScene::create();
    GameDesk* desk = GameDesk::createGameDesk(mode, base, min, max);
    if (!scene || !desk) {
        return nullptr;
    }
    scene->addChild(desk, 0, GameDesk::kName);
    engine::Director::getInstance()->runWithScene(scene);
    m_bot.advanceFrames(1);
    return desk;
}

GameDesk* DeskFixture::openOverLobby(int32_t mode, uint64_t seed) {
    engine::fixRunSeed(seed);
    m_lobby = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(m_lobby.get());
    GameScene* table = GameScene::create();
    GameDesk* desk = GameDesk::createGameDesk(mode, 100, 3000, 100000);
    if (!table || !desk) {
        return nullptr;
    }
    table->addChild(desk, 0, GameDesk::kName);
    engine::Director::getInstance()->pushScene(table);
    m_bot.advance(1.5);
    return desk;
}

GameDesk* DeskFixture::runningDesk() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName<GameDesk>(GameDesk::kName) : nullptr;
}

Layer_Win* DeskFixture::resultScreen() const {
    GameDesk* desk = runningDesk();
    if (!desk) {
        return nullptr;
    }
    for (engine::Node* child : desk->getChildren()) {
        if (auto* screen = dynamic_cast<Layer_Win*>(child)) {
            return screen;
        }
    }
    return nullptr;
}

// The condition is tested before each step and once more after the last, so one that already holds
// costs no time. A limit of 60 with step 1 gives up to 60 advances and 61 tests.
bool DeskFixture::runUntil(const std::function<bool()>& done, double limitSeconds, double step) {
    for (double waited = 0; waited < limitSeconds; waited += step) {
        if (done()) {
            return true;
        }
        m_bot.advance(step);
    }
    return done();
}

double DeskFixture::now() {
    return engine::Director::getInstance()->getTotalTime();
}

// Only the newest pile entry and each opponent's newest meld count, so ask before later moves
// cover them.
bool DeskFixture::humanThrew(const CGameLogical& logic, uint8_t tile) {
    const bool onTable = logic.m_OutCard.chair == 0 && logic.m_OutCard.card == tile;
    const uint8_t count = logic.m_nTableCount[0];
    const bool inPile = count > 0 && logic.m_nTableCards[0][count - 1] == tile;
    bool claimed = false;
    for (int chair = 1; chair <= 3; ++chair) {
        const STAND_CARD& melds = logic.m_StandCard[chair];
        claimed = claimed || (melds.meldCount > 0 && melds.meldTaken[melds.meldCount - 1] == tile &&
                              melds.meldFrom[melds.meldCount - 1] == 0);
    }
    return onTable || inPile || claimed;
}

void DeskFixture::screenshotOnce(const std::string& name) {
    const char* folder = std::getenv("MAHJONG_SCREENSHOTS");
    // The name is inserted last, so it is used up only when a folder is set.
    if (!folder || !*folder || !m_screenshots.insert(name).second) {
        return;
    }
    EXPECT_TRUE(m_screen.screenshotAt(std::string(folder) + "/" + name + ".png"));
}

bool DeskFixture::playToTheEnd(double limitSeconds) {
    return runUntil([this] { return resultScreen() != nullptr; }, limitSeconds);
}
