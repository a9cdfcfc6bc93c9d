/*
 * Puts a touch listener and a key listener on the panel that stop each event they receive, then
 * pass touch starts and the back key to the caller's functions. Both are ranked by the panel's
 * place in the scene graph.
 */
#include "lobby/PanelInput.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

void ClaimInputForPanel(engine::Node* panel, std::function<void(engine::Touch*)> onTouchBegan,
                        std::function<void()> onBack) {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [onTouchBegan = std::move(onTouchBegan)](engine::Touch* touch,
                                                                     engine::Event* event) {
        event->stopPropagation();
        // Calling an empty std::function would throw, so both callbacks are tested first.
        if (onTouchBegan) {
            onTouchBegan(touch);
        }
        // Returning true claims the touch, so its later moves and its end come here and are
        // stopped too.
        return true;
    };
    auto stop = [](engine::Touch*, engine::Event* event) { event->stopPropagation(); };
    touches->onTouchMoved = stop;
    touches->onTouchEnded = stop;
    touches->onTouchCancelled = stop;

    auto* keys = engine::EventListenerKeyboard::create();
    // The press is only stopped. Acting on it could close the panel and let the release reach the
    // screen beneath.
    keys->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    keys->onKeyReleased = [onBack = std::move(onBack)](engine::KeyCode key, engine::Event* event) {
        event->stopPropagation();
        if (key == engine::KeyCode::Back && onBack) {
            onBack();
        }
    };
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, panel);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, panel);
}
