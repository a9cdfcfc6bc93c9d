// A lobby screen under test: the tests' headless screen (its scratch folder holds the record,
// its trace capture keeps the trace off the console) with the application object and a fresh
// player record, and a clock set to any local day.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/MissingPictures.h"
#include "engine/testing/NodeDump.h"
#include "profile/Preferences.h"
#include "shell/AppDelegate.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/LocalDay.h"

namespace lobbytest {

using testutil::localNoon;

// A node's own entry of the scene dump: its frame, its char-map file, its text.
inline nlohmann::json dumpOf(const engine::Node* node) {
    return nlohmann::json::parse(engine::dumpNodeTree(node));
}

class LobbyFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first display's offer of the guided round was answered at an earlier start.
        Preferences::reload();
        Preferences::current().guideOffered = true;
        m_app = std::make_unique<AppDelegate>();
        // What the start-up screen loads for the rest of the run.
        AppDelegate::loadStartUpAtlases();
        setToday(2026, 12, 24);
    }
    void TearDown() override {
        // Every picture a screen asked for is shipped.
        EXPECT_TRUE(engine::missingPictures().empty())
            << "first missing: " << *engine::missingPictures().begin();
        m_screen.scene()->removeAllChildren();
        m_app.reset();
    }

    SaveData& record() { return m_app->getSaveData(); }
    void setToday(int year, int month, int day) {
        const int64_t now = localNoon(year, month, day);
        record().setClock([now] { return now; });
    }
    // The record as the file holds it now.
    SaveData savedRecord() const {
        SaveData saved;
        EXPECT_TRUE(saved.load(m_screen.dir.path() + "sav.sav"));
        return saved;
    }
    long traceContaining(const std::string& part) const {
        return m_screen.trace.countContaining(part);
    }
    void tap(engine::Vec2 at) {
        testutil::HeadlessScreen::touch(engine::TouchPhase::Began, at);
        testutil::HeadlessScreen::touch(engine::TouchPhase::Ended, at);
        m_screen.advance(1.0 / 60);
    }
    void tap(const engine::Node* node) { tap(testutil::HeadlessScreen::centreOf(node)); }

    testutil::HeadlessScreen m_screen;
    std::unique_ptr<AppDelegate> m_app;
};

}  // namespace lobbytest
