// The application object: it owns the one player record for the whole run and carries out the
// start-up sequence and the background/foreground handling. Every screen reaches the record
// through the singleton.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "shell/RecordNotices.h"
#include "shell/RoundHistoryFile.h"
#include "shell/SaveData.h"

class AppDelegate {
  public:
    // The game's title, shown by the window.
    static constexpr const char* kGameTitle = "四川麻将";
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 540;
    static constexpr double kFrameInterval = 1.0 / 60;

    // The first object made becomes the singleton until it is destroyed.
    AppDelegate();
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Null before the application object exists.
    static AppDelegate* getInstance();
    SaveData& getSaveData() { return m_saveData; }
    // What start-up did about a round the last run left unfinished (UnfinishedRound), once;
    // "" when there was none.
    std::string takeLeftRoundNotice() { return std::exchange(m_leftRoundNotice, {}); }
    // The rounds played at the table, kept in the data folder.
    RoundHistoryFile& getRoundHistory() { return m_roundHistory; }

    // Creates the view when the engine has none; the desktop front end opens its window here.
    void setViewFactory(
        std::function<void(const std::string& title, float width, float height)> factory) {
        m_viewFactory = std::move(factory);
    }

    // The start-up sequence: the word list, the record (loaded, repaired and counted, or
    // defaulted, and saved), the round history, the view at the design resolution, the frame rate
    // and the search paths; from then on the notices of the record and the history reach the
    // player. Returns true.
    bool applicationDidFinishLaunching();
    // The sprite-frame atlases the start-up screen loads for the rest of the run.
    static void loadStartUpAtlases();
    // Hidden: animation stops, music and effects pause. Back: animation and music resume.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

  private:
    SaveData m_saveData;
    RoundHistoryFile m_roundHistory;
    RecordNotices m_recordNotices{m_saveData, m_roundHistory};
    std::function<void(const std::string&, float, float)> m_viewFactory;
    bool m_viewCreated = false;
    std::string m_leftRoundNotice;
};
