// A headless stand-in for the lobby: the headless screen (design resolution, shipped assets, a
// node beneath counting the touches and keys that reach it, screenshots) with the application
// object and its record in a temporary folder, the shipped word list, remote switches at their
// defaults and a host that records every request. The running scene plays the lobby.
#pragma once

#include <memory>

#include "bridge/HostActivity.h"
#include "bridge/HostReports.h"
#include "profile/SensitiveWords.h"
#include "shell/AppDelegate.h"
#include "shell/GameHostReports.h"
#include "shell/HttpData.h"
#include "shell/Sprite_MessageBox.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/RecordingHost.h"

namespace lobbytest {

class LobbyScreen : public testutil::HeadlessScreen {
  public:
    LobbyScreen() {
        *HttpData::getInstance() = HttpData();
        SensitiveWords::instance.load();
        record().defaultValue();
        record().save();
        SetHostReports(&reports);
        SetHostActivity(&host);
        messages = Sprite_MessageBox::create();
        messages->setVisible(false);
        messages->setPosition(480, 270);
        scene()->addChild(messages);
    }
    ~LobbyScreen() {
        SetHostActivity(nullptr);
        SetHostReports(nullptr);
        *HttpData::getInstance() = HttpData();
        SensitiveWords::instance = SensitiveWords();
    }

    SaveData& record() { return app.getSaveData(); }
    // The record as the next run would load it.
    SaveData stored() const {
        SaveData loaded;
        loaded.load();
        return loaded;
    }
    void frame() { frames(1); }
    // The message strip's text while it shows, else "".
    static std::string shown(const Sprite_MessageBox* box) {
        return box && box->isVisible() ? box->label()->getString() : "";
    }

    AppDelegate app;
    GameHostReports reports{app.getSaveData()};
    RecordingHost host;
    Sprite_MessageBox* messages = nullptr;  // the lobby's message strip
};

}  // namespace lobbytest
