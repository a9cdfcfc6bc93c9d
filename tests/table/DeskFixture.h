// A table run headless, as the game opens it, on the tests' headless screen (the shipped
// pictures, a scratch folder, the virtual clock, silent sound), with a fresh player record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Automation.h"
#include "shell/AppDelegate.h"
#include "table/GameDesk.h"
#include "tests/support/HeadlessScreen.h"

class Layer_Win;

class DeskFixture : public ::testing::Test {
  public:
    // A design-unit point at the middle of a node.
    static engine::Vec2 centreOf(const engine::Node* node) {
        return testutil::HeadlessScreen::centreOf(node);
    }
    // The game's clock: virtual seconds since the director's reset.
    static double now();
    // The human's last discard was `tile`: it lies on the table, on top of the human's pile, or
    // a computer player claimed it at once.
    static bool humanThrew(const CGameLogical& logic, uint8_t tile);

  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a table of the field with the run seeded by `seed`; the desk deals a second later.
    GameDesk* openTable(int32_t mode, uint64_t seed, uint16_t base = 100, int32_t min = 3000,
                        int32_t max = 100000);
    // The table pushed over a stand-in for the lobby, as the lobby opens it; the round is dealt
    // and the exchange is running.
    GameDesk* openOverLobby(int32_t mode, uint64_t seed = 7);
    // The desk of the running scene (after play again, the new one).
    GameDesk* runningDesk() const;
    Layer_Win* resultScreen() const;

    // Lets time pass `step` at a time (a second by default) until `done` or the limit; true
    // when done.
    bool runUntil(const std::function<bool()>& done, double limitSeconds, double step = 1.0);
    // Taps the middle of a node as a player would.
    bool tapNode(const engine::Node* node) { return m_screen.tap(node); }
    // Plays on until the result screen shows.
    bool playToTheEnd(double limitSeconds = 3000);

    // The first picture of each name lands in $MAHJONG_SCREENSHOTS when it is set (to be
    // looked at); without it nothing is drawn.
    void screenshotOnce(const std::string& name);

    SaveData& record() { return m_app->getSaveData(); }

    // Its scratch folder holds the record.
    testutil::HeadlessScreen m_screen{testutil::ScreenOptions{.emptyScene = false}};
    std::unique_ptr<AppDelegate> m_app;
    // Taps and waits as a player would, on the screen's virtual clock.
    engine::Automation& m_bot = m_screen.bot;
    engine::RefPtr<engine::Scene> m_lobby;
    std::set<std::string> m_screenshots;
};
