// What the agreement, privacy and service dialogs share: they lie over the running scene, and
// while one is open nothing beneath it hears a touch or a key.
#pragma once

namespace engine {
class Node;
}

// Above every screen's own panels; the message strips stay on top.
inline constexpr int kDialogZOrder = 5000;

// A touch's beginning stops at the dialog without being claimed, so the dialog's own buttons
// (drawn above, heard first) still work; every key event stops there too.
void BlockInputBelow(engine::Node* dialog);

// The close button ("close") of a white full-screen page, near its top-right corner: a click
// removes the page.
void AddPageCloseButton(engine::Node* page);

// Adds the dialog to the running scene; false (the dialog not shown) without one.
bool ShowOverRunningScene(engine::Node* dialog);
