// The frame the mall and the help screen share: the lobby's background darkened, the big
// panel at the top centre, a back button that pops the screen and the coin bar without its add
// button. Positions on the panel are fractions of its size.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "profile/ButtonEx.h"
#include "shell/Sprite_MoneyBar.h"

namespace engine {
class Scene;
}

struct PanelScreen {
    engine::Sprite* panel = nullptr;
    engine::ui::Button* back = nullptr;
    Sprite_MoneyBar* moneyBar = nullptr;
    bool left = false;

    // Pops the screen, once: a second back in the same frame must not pop the lobby too.
    void leave();
};

// Builds the frame into `scene`, which keeps `frame` for its life; false when a picture is
// missing.
bool BuildPanelScreen(engine::Scene* scene, PanelScreen& frame);

// A page tab (anchored top-right on the panel) drawn as the current page or not: the current one
// lies above the others, with the arrow under its middle.
void ShowPageTab(ButtonEx* tab, bool current, engine::Sprite* arrow);
