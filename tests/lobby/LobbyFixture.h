// A lobby screen under test: a running headless scene with the shipped pictures, the
// application object with a fresh player record in a scratch folder, a clock set to any local
// day, and the trace kept off the console.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"
#include "engine/testing/NodeDump.h"
#include "shell/AppDelegate.h"
#include "tests/support/LocalDay.h"
#include "tests/support/TempDir.h"
#include "tests/support/WidgetScreen.h"

namespace lobbytest {

using testutil::localNoon;

// A node's own entry of the scene dump: its frame, its char-map file, its text.
inline nlohmann::json dumpOf(const engine::Node* node) {
    return nlohmann::json::parse(engine::dumpNodeTree(node));
}

class LobbyFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(m_data.path());
        mjlog::SetSystemLogSink([this](const char* line) { m_trace.emplace_back(line); });
        mjlog::SetStandardOutputSink([](const char*) {});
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
        mjlog::SetSystemLogSink({});
        mjlog::SetStandardOutputSink({});
        engine::FileUtils::getInstance().setWritablePath("");
    }

    SaveData& record() { return m_app->getSaveData(); }
    void setToday(int year, int month, int day) {
        const int64_t now = localNoon(year, month, day);
        record().setClock([now] { return now; });
    }
    // The record as the file holds it now.
    SaveData savedRecord() const {
        SaveData saved;
        EXPECT_TRUE(saved.load(m_data.path() + "sav.sav"));
        return saved;
    }
    long traceContaining(const std::string& part) const {
        long count = 0;
        for (const std::string& line : m_trace) {
            count += line.find(part) != std::string::npos;
        }
        return count;
    }
    void tap(engine::Vec2 at) {
        widgettest::WidgetScreen::touch(engine::TouchPhase::Began, at);
        widgettest::WidgetScreen::touch(engine::TouchPhase::Ended, at);
        m_screen.advance(1.0 / 60);
    }
    void tap(const engine::Node* node) { tap(widgettest::WidgetScreen::centreOf(node)); }

    widgettest::WidgetScreen m_screen;
    testutil::TempDir m_data;
    std::unique_ptr<AppDelegate> m_app;
    std::vector<std::string> m_trace;
};

}  // namespace lobbytest
