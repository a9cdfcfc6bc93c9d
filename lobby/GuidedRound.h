// The guided first round (新手教学) as the screens open it: pushed over the screen that asks
// for it (the help screen), which it returns to when it ends or is left.
#pragma once

// False, logged, when the table cannot be built or another screen is already opening.
bool OpenGuidedRound();
