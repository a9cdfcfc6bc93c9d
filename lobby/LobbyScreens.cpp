/*
 * Holds the input check, the settings panel and the button maker that several screens use. Clicks
 * on a button made here pass through AcceptsInput(), while OpenSettingsOver() leaves that check to
 * its caller.
 */
#include "lobby/LobbyScreens.h"

#include "base/WriteLog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "shell/PanelFit.h"
#include "table/GameSet.h"

namespace {
constexpr const char* kSettingsName = "GameSet";
constexpr int kSettingsZOrder = 100;
constexpr int kButtonZOrder = 1;
}  // namespace

bool AcceptsInput(const engine::Scene* screen) {
    const engine::Director* director = engine::Director::getInstance();
    return director->getRunningScene() == screen && !director->isSceneChangePending();
}

void OpenSettingsOver(engine::Node* screen) {
    // The name given to the panel below is what this test finds; without it, repeated calls would
    // stack panels.
    if (screen->getChildByName(kSettingsName)) {
        return;
    }
    WriteLog("显示设置界面");
    if (GameSet* panel = GameSet::create()) {
        panel->setName(kSettingsName);
        screen->addChild(panel, kSettingsZOrder);
        FitPanelToScreen(panel);
    } else {
        WriteLog("设置界面创建失败");
    }
}

engine::ui::Button* AddScreenButton(engine::Scene* screen, const char* name, const char* normal,
                                    const char* pressed, const engine::Vec2& at,
                                    std::function<void()> onClick) {
    auto* button =
        engine::ui::Button::create(normal, pressed, "", engine::ui::Widget::TextureResType::PLIST);
    button->setName(name);
    button->setPosition(at);
    // The check runs at click time, not when the button is made. The raw screen pointer sits in a
    // button that is the screen's own child.
    button->addClickEventListener([screen, onClick = std::move(onClick)](engine::Ref*) {
        if (AcceptsInput(screen)) {
            onClick();
        }
    });
    screen->addChild(button, kButtonZOrder);
    return button;
}
