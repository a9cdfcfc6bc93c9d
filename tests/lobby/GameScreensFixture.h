// The screens around the table run headless as the game runs them, on the tests' headless screen
// (the shipped pictures, a scratch folder for the record, the virtual clock, silent sound, the
// trace collected), with a host that writes down what it is asked and the remote switches at
// their defaults.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/testing/Automation.h"
#include "lobby/Scene_Main.h"
#include "shell/AppDelegate.h"
#include "shell/GameHostReports.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/RecordingHost.h"

class GameDesk;

class GameScreensFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The lobby as the start-up screen leaves it, running with these coins and claims of the aid
    // left. The record has signed in today and the remote switches offer no gift bag, so the
    // first display opens nothing of its own.
    Scene_Main* openLobby(int32_t coins, uint8_t aidLeft = 2);

    static engine::Scene* running();
    // The running scene's node of that name (depth first), or null.
    static engine::Node* find(const std::string& name);
    // The desk of the running scene when it is a table.
    static GameDesk* runningDesk();
    // Taps the middle of the node through the script player, as a player would.
    bool tap(const engine::Node* node);
    // The text of the running scene's message strip when it shows, else "".
    static std::string shownMessage(const engine::Node* screen);
    // Trace lines holding `part`.
    long traced(const std::string& part) const;

    SaveData& record() { return m_app->getSaveData(); }

    // Its scratch folder holds the record and the log.
    testutil::HeadlessScreen m_screen{testutil::ScreenOptions{.emptyScene = false}};
    std::unique_ptr<AppDelegate> m_app;
    std::unique_ptr<GameHostReports> m_reports;
    RecordingHost m_host;
    // Taps and waits as a player would, on the screen's virtual clock.
    engine::Automation& m_bot = m_screen.bot;
};
