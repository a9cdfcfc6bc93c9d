// Panels laid over a screen (settings, sign-in, the bankruptcy aid, the profile) are
// drawn at their design size, and a low screen — a phone held sideways shows 960 x 444 units —
// is lower than some of them. FitPanelToScreen shrinks the parts of such a panel around the
// screen's centre until every part of it shows; a panel that fits is left as it is.
#pragma once

namespace engine {
class Node;
}

// `layer` is a full-screen layer at the screen's origin; its children are the panel's parts.
// Call it once the panel is built.
void FitPanelToScreen(engine::Node* layer);
// FitPanelToScreen for every colour layer on `screen` (its panels), once the screen has been
// laid out again for a lower visible area.
void FitPanelsToScreen(engine::Node* screen);
