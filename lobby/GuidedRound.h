// The guided first round (新手教学) as the screens open it: pushed over the screen that asks
// for it (the help screen), which it returns to when it ends or is left.
#pragma once

// False, logged, when the table cannot be built or another screen is already opening.
bool OpenGuidedRound();

namespace engine {
class Node;
}

// At the lobby's first display, once per player: a small question over `screen` whether to play
// the guided round now (确认, "guideNow") or later (取消, "guideLater"; the help screen has it).
// The answer is kept in the preferences (guide_offered), so it is asked once. Null when it was
// asked before or cannot be shown.
engine::Node* OfferGuidedRoundOnce(engine::Node* screen);
