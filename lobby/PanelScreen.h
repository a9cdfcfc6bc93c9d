// The frame the mall, the help screen, the missions and the round history share: the lobby's
// background darkened, the big panel at the top centre, a back button that pops the screen and,
// where the screen shows coins, the coin bar without its add button; page tabs along the
// panel's top edge with an arrow under the current one, and the panel's scrolling list.
// Positions on the panel are fractions of its size.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "profile/ButtonEx.h"
#include "shell/Sprite_MoneyBar.h"

namespace engine {
class Scene;
}

struct PanelScreen {
    engine::Scene* screen = nullptr;
    engine::Sprite* panel = nullptr;
    engine::ui::Button* back = nullptr;
    // Null on a screen built without coins.
    Sprite_MoneyBar* moneyBar = nullptr;

    // Pops the screen while it accepts input: a second back in the same frame, or one after a
    // screen over it was asked for, pops nothing more.
    void leave();
};

enum class PanelCoins { Shown, None };

// Builds the frame into `scene`, which keeps `frame` for its life; false when a picture is
// missing.
bool BuildPanelScreen(engine::Scene* scene, PanelScreen& frame,
                      PanelCoins coins = PanelCoins::Shown);

// The platform back key pops the screen too (PanelScreen::leave).
void LeaveOnBackKey(PanelScreen& frame);

// A page tab on the panel, its top-right corner at `right` (of the panel's width) just below the
// panel's top edge; captioned by the caller. Null when it cannot be built.
ButtonEx* AddPageTab(const PanelScreen& frame, float right);
// The arrow under the current page tab (ShowPageTab places it).
engine::Sprite* AddPageArrow(const PanelScreen& frame);
// A page tab drawn as the current page or not: the current one lies above the others, with the
// arrow under its middle.
void ShowPageTab(ButtonEx* tab, bool current, engine::Sprite* arrow);

// The panel's list of rows under the tabs, scrolling with a bounce; null when it cannot be built.
engine::ui::ListView* AddPanelList(const PanelScreen& frame, float itemsMargin);
