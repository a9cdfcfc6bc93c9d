/*
 * Both factories hand createWith a new listener and a callback that always returns true, and
 * return its result.
 */
#include "engine/input/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createWith(new EventListenerTouchOneByOne(), [](auto*) { return true; });
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createWith(new EventListenerKeyboard(), [](auto*) { return true; });
}

}  // namespace engine
