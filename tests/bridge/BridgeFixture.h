// A fresh director, player record (saved into a temporary writable directory), remote
// switches at their defaults and no host; the trace is captured.
#pragma once

#include <gtest/gtest.h>

#include "bridge/HostActivity.h"
#include "bridge/HostReports.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "shell/GameHostReports.h"
#include "shell/HttpData.h"
#include "shell/SaveData.h"
#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

class BridgeFixture : public ::testing::Test {
  protected:
    BridgeFixture() {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setWritablePath(m_dir.path());
        *HttpData::getInstance() = HttpData();
        SetHostReports(&reports);
    }
    ~BridgeFixture() override {
        SetHostReports(nullptr);
        SetHostActivity(nullptr);
        *HttpData::getInstance() = HttpData();
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setWritablePath("");
    }

    static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

    // The record as the file holds it; nothing when there is no file.
    std::optional<SaveData> savedRecord() const {
        SaveData saved;
        if (!saved.load(m_dir.path() + "sav.sav")) {
            return std::nullopt;
        }
        return saved;
    }

    testutil::TempDir m_dir;
    testutil::TraceCapture m_trace{m_dir.path()};
    SaveData record;
    GameHostReports reports{record};
};
