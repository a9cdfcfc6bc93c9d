/*
 * Keeps a plain pointer to the one attached receiver and routes SDL text and Backspace events to
 * it; a receiver must detach before it is destroyed.
 */
#include "engine/render/TextInput.h"

#include <SDL.h>

namespace engine {

namespace {

TextInputReceiver* g_receiver = nullptr;

}  // namespace

void startTextInput(TextInputReceiver* receiver) {
    g_receiver = receiver;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StartTextInput();
    }
}

void stopTextInput(TextInputReceiver* receiver) {
    // A field that was already replaced may stop late; this keeps it from cutting off its
    // successor.
    if (g_receiver != receiver) {
        return;
    }
    g_receiver = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StopTextInput();
    }
}

TextInputReceiver* textInputReceiver() {
    return g_receiver;
}

bool deliverTextInput(const SDL_Event& event) {
    if (!g_receiver) {
        return false;
    }
    if (event.type == SDL_TEXTINPUT) {
        g_receiver->insertText(event.text.text);
        return true;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) {
        g_receiver->deleteBackward();
        return true;
    }
    // Other keys stay unused even while a field is attached.
    return false;
}

}  // namespace engine
