// A player record whose writable directory and resource folder are a fresh temporary
// folder, with the trace captured.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "profile/SensitiveWords.h"
#include "shell/SaveData.h"
#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

class SaveDataFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(m_dir.path());
        SensitiveWords::instance = SensitiveWords();
    }
    void TearDown() override {
        engine::FileUtils::getInstance().setWritablePath("");
        SensitiveWords::instance = SensitiveWords();
    }

    std::string savePath() const { return m_dir.path() + "sav.sav"; }

    testutil::TempDir m_dir;
    testutil::TraceCapture m_trace{m_dir.path()};
};
