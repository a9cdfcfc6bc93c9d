// The system's text input (the desktop's input method through SDL) and the one field that
// receives it. A field attaches to receive typed text and Backspace; the window's event pump
// hands those events over with deliverTextInput.
#pragma once

#include <string>

union SDL_Event;

namespace engine {

class TextInputReceiver {
  public:
    virtual ~TextInputReceiver() = default;
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
};

// Makes the receiver the one that gets typed text (starting SDL text input when a window is
// open); the one before it is simply replaced.
void startTextInput(TextInputReceiver* receiver);
// Stops text input if the receiver is the one attached.
void stopTextInput(TextInputReceiver* receiver);
TextInputReceiver* textInputReceiver();
// Gives typed text and Backspace to the attached receiver; true when the event was used.
bool deliverTextInput(const SDL_Event& event);

}  // namespace engine
