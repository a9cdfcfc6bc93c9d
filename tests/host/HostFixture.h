// A desktop host over a temporary writable directory, with a recording presenter, a fresh
// director, remote switches at their defaults and a player record installed.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "bridge/HostActivity.h"
#include "bridge/HostReports.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "host/DesktopHost.h"
#include "shell/GameHostReports.h"
#include "shell/HttpData.h"
#include "shell/SaveData.h"
#include "tests/host/RecordingPresenter.h"
#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

class HostFixture : public ::testing::Test {
  protected:
    HostFixture() {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setWritablePath(m_dir.path());
        *HttpData::getInstance() = HttpData();
        SetHostReports(&reports);
    }
    ~HostFixture() override {
        SetHostActivity(nullptr);
        host.reset();
        SetHostReports(nullptr);
        *HttpData::getInstance() = HttpData();
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setWritablePath("");
    }

    // A new run of the host, reading its files again.
    DesktopHost& startHost(HostPresenter* with) {
        SetHostActivity(nullptr);
        host = std::make_unique<DesktopHost>(with);
        SetHostActivity(host.get());
        return *host;
    }
    DesktopHost& startHost() { return startHost(&presenter); }

    static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

    testutil::TempDir m_dir;
    testutil::TraceCapture m_trace{m_dir.path()};
    SaveData record;
    GameHostReports reports{record};
    RecordingPresenter presenter;
    std::unique_ptr<DesktopHost> host;
};
