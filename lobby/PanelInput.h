// Input for the panels laid over the lobby (gift bags, the profile): while one is open nothing
// beneath it hears a touch or a key. The panel's own buttons, drawn above it, are heard first.
#pragma once

#include <functional>

namespace engine {
class Node;
class Touch;
}  // namespace engine

// Every touch is claimed by the panel and stops there; `onTouchBegan` (may be empty) sees the
// start of each. Every key stops there too; the back key, once released, runs `onBack`.
void ClaimInputForPanel(engine::Node* panel, std::function<void(engine::Touch*)> onTouchBegan,
                        std::function<void()> onBack);
