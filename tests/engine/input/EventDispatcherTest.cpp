/*
 * Checks who hears touches and keys, in what order, and what happens when listeners change the
 * scene in the middle of a delivery. Listeners are tied to nodes, and the one drawn in front hears
 * first. A touch goes on to those that claimed it at its start, while a key passes from front to
 * back until someone stops it. Nearly every callback writes to the journal, which the tests clear
 * after setup and then compare in order. Weak pointers show whether removed nodes are really
 * freed.
 */
#include <gtest/gtest.h>

#include "engine/base/WeakPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Builds small scenes from buttons, panels and key listeners that all log under their node's name.
// A test needs a running scene first, because only listeners below it are reached.
class EventDispatcherTest : public SceneFixture {
  protected:
    EventDispatcher& dispatcher() { return *EventDispatcher::getInstance(); }

    // A 100 x 100 node at (x, y) whose listener claims touches inside it and logs every event.
    Node* button(Node* parent, const std::string& name, float x, float y, int z = 0) {
        Node* node = Node::create();
        node->setName(name);
        node->setPosition(x, y);
        node->setContentSize({100, 100});
        parent->addChild(node, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, node](Touch* t, Event*) {
            // The bounding box is in the parent's space, so the touch must be brought there before
            // the two are compared.
            Vec2 p = node->getParent()->convertToNodeSpace(t->getLocation());
            bool inside = node->getBoundingBox().containsPoint(p);
            if (inside) {
                journal.push_back(node->getName() + " began");
            }
            // The result is the claim: moves and the end reach this button only after a start
            // inside it. The listener doesn't swallow, so buttons behind it can claim the same
            // touch.
            return inside;
        };
        listener->onTouchMoved = [this, node](Touch*, Event*) {
            journal.push_back(node->getName() + " moved");
        };
        listener->onTouchEnded = [this, node](Touch*, Event*) {
            journal.push_back(node->getName() + " ended");
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    // A colour panel that claims every touch, swallowing it or not.
    LayerColor* panel(Node* parent, bool swallow, int z = 10) {
        auto* layer = LayerColor::create(Color4B(0, 0, 0, 128));
        layer->setName("panel");
        parent->addChild(layer, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this](Touch*, Event*) {
            // The panel logs just the start, so a claimed tap leaves a single line from it.
            journal.push_back("panel began");
            return true;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
        return layer;
    }

    // Adds a key listener on an empty node; z decides how early it hears the key.
    Node* keyListener(Node* parent, const std::string& name, bool stops, int z = 0) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        auto* listener = EventListenerKeyboard::create();
        // The name is captured by value, because the reference passed in may be gone by the time a
        // key arrives.
        listener->onKeyPressed = [this, name, stops](KeyCode key, Event* event) {
            journal.push_back(name + " key " + std::to_string(static_cast<int>(key)));
            if (stops) {
                event->stopPropagation();
            }
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    // Both phases use touch id 0, which is what ties the end to the listeners that claimed the
    // start.
    void tap(float x, float y) {
        dispatcher().dispatchTouch(TouchPhase::Began, 0, {x, y});
        dispatcher().dispatchTouch(TouchPhase::Ended, 0, {x, y});
    }
};

TEST_F(EventDispatcherTest, SwallowingPanelKeepsTouchesFromTheButtonBelow) {
    struct Case {
        bool panelOpen, swallow;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, false, {"ok began", "ok ended"}},
        {true, true, {"panel began"}},
        {true, false, {"panel began", "ok began", "ok ended"}},
    };
    // Each round builds a fresh scene, and the reset at its end keeps the old button and panel
    // from hearing the next tap.
    for (const Case& c : cases) {
        Scene* scene = runScene();
        button(scene, "ok", 100, 100);
        if (c.panelOpen) {
            panel(scene, c.swallow);
        }
        journal.clear();
        tap(150, 150);
        // Swallowing hides the whole touch from the button, its end as well as its start.
        EXPECT_EQ(journal, c.expected) << c.panelOpen << c.swallow;
        director().reset();
    }
}

TEST_F(EventDispatcherTest, FrontMostHearsFirstByDrawOrder) {
    Scene* scene = runScene();
    Node* layer = Node::create();
    scene->addChild(layer, 1);
    button(layer, "nested-front", 0, 0, 5);
    button(scene, "top", 0, 0, 2);
    button(scene, "behind", 0, 0, -1);
    button(scene, "same-z-later", 0, 0, 1);
    Node* self = button(scene, "self", 0, 0, 0);
    button(self, "child-below-parent", 0, 0, -1);
    journal.clear();
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {50, 50});
    // Order is settled level by level. The layer and "same-z-later" share z 1, and the one added
    // later is in front; the z 5 of "nested-front" counts only inside its layer. A child with a
    // negative z is drawn beneath its parent and so hears after it, yet still before "behind",
    // which lies below the whole of "self".
    EXPECT_EQ(journal,
              (std::vector<std::string>{"top began", "same-z-later began", "nested-front began",
                                        "self began", "child-below-parent began", "behind began"}));
    journal.clear();
    dispatcher().dispatchTouch(TouchPhase::Moved, 0, {60, 60});
    dispatcher().dispatchTouch(TouchPhase::Ended, 0, {60, 60});
    // Six buttons claimed the touch, and each hears one move and one end.
    EXPECT_EQ(journal.size(), 12u) << "every claimant hears the moves and the end";
}

TEST_F(EventDispatcherTest, BackKeyStopsAtTheFrontMostListenerThatStopsIt) {
    Scene* scene = runScene();
    keyListener(scene, "lobby", true, 0);
    Node* dialog = keyListener(scene, "dialog", true, 10);
    keyListener(scene, "menu", false, 20);
    journal.clear();
    EXPECT_TRUE(dispatcher().dispatchKey(KeyCode::Back, true));
    // The menu is in front but lets the key pass; the dialog stops it, so the lobby hears nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"menu key 6", "dialog key 6"}));
    // Removing the node takes its listener out as well, and the next key gets through to the
    // lobby.
    dialog->removeFromParent();
    journal.clear();
    dispatcher().dispatchKey(KeyCode::Back, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu key 6", "lobby key 6"}));
}

TEST_F(EventDispatcherTest, ListenersFollowTheirNodesLife) {
    Scene* lobby = runScene();
    keyListener(lobby, "lobby", true);
    Node* hidden = button(lobby, "hidden", 0, 0);
    // The tap below lies inside this button's box, so its silence shows that the dispatcher passes
    // over hidden nodes.
    hidden->setVisible(false);
    keyListener(hidden, "hidden-keys", false, 1);  // keys do not care about visibility
    journal.clear();
    tap(50, 50);
    dispatcher().dispatchKey(KeyCode::Back, true);
    // "hidden" was added after the lobby's key node at the same z, so its child hears first.
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden-keys key 6", "lobby key 6"}));

    // A covered scene hears nothing; the pushed one does.
    Scene* table = Scene::create();
    keyListener(table, "table", true);
    director().pushScene(table);
    // The pushed scene takes over when the next frame runs, so keys must not be sent before this.
    frames(1);
    journal.clear();
    dispatcher().dispatchKey(KeyCode::Back, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"table key 6"}));

    // Popping frees the table and its listener with it.
    size_t before = dispatcher().getListenerCount();
    director().popScene();
    frames(1);
    // Just the table's listener goes; those of the lobby stay registered while it is covered.
    EXPECT_EQ(dispatcher().getListenerCount(), before - 1);
    journal.clear();
    dispatcher().dispatchKey(KeyCode::Back, true);
    // The uncovered scene hears keys again without registering anew.
    EXPECT_EQ(journal.front(), "hidden-keys key 6");
}

TEST_F(EventDispatcherTest, TouchesFlowWhileTheGameIsPaused) {
    Scene* scene = runScene();
    button(scene, "menu", 0, 0);
    // Pausing must not block input, or a pause menu could not be closed by touch.
    director().pause();
    journal.clear();
    tap(10, 10);
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu began", "menu ended"}));
}

TEST_F(EventDispatcherTest, ListenersMayRemoveNodesAndListenersWhileDispatching) {
    Scene* scene = runScene();
    Node* below = button(scene, "below", 0, 0, 0);
    // A weak pointer watches the node without keeping it alive, so it can prove that the node was
    // freed.
    WeakPtr<Node> belowAlive(below);
    // A panel that closes itself on the first touch and, on the way, removes the button
    // below it and a sibling listener that has not heard the touch yet.
    LayerColor* closing = LayerColor::create(Color4B(0, 0, 0, 128));
    scene->addChild(closing, 10);
    WeakPtr<Node> closingAlive(closing);
    auto* second = EventListenerTouchOneByOne::create();
    second->onTouchBegan = [this](Touch*, Event*) {
        journal.push_back("second began");
        return true;
    };
    auto* first = EventListenerTouchOneByOne::create();
    // Left unswallowed, the touch would go on to the listeners behind, so their silence comes from
    // the removals alone.
    first->setSwallowTouches(false);
    // Runs while the dispatcher is still going through its listeners. The local variables are
    // captured by reference, which works because the tap ends before they go out of scope.
    first->onTouchBegan = [&, this](Touch*, Event*) {
        journal.push_back("closing began");
        dispatcher().removeEventListener(second);
        below->removeFromParent();
        closing->removeFromParent();
        // Claims the touch although its own node has just left the scene, so the end has a
        // claimant that must be skipped.
        return true;
    };
    first->onTouchEnded = [this](Touch*, Event*) { journal.push_back("closing ended"); };
    // Both listeners share one node, so the order in which they are added decides that "first"
    // runs before "second".
    dispatcher().addEventListenerWithSceneGraphPriority(first, closing);
    dispatcher().addEventListenerWithSceneGraphPriority(second, closing);
    journal.clear();
    tap(50, 50);
    // Gives objects still held for this frame a chance to be released before the weak pointers are
    // read.
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"closing began"}))
        << "removed listeners and nodes hear nothing more, not even the end of their touch";
    EXPECT_FALSE(closingAlive);
    EXPECT_FALSE(belowAlive);
}

TEST_F(EventDispatcherTest, ListenerAddedDuringDispatchHearsOnlyTheNextEvent) {
    Scene* scene = runScene();
    Node* opener = Node::create();
    scene->addChild(opener);
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this, scene](KeyCode, Event*) {
        journal.push_back("opener");
        // True for the first key alone, so a single dialog is added.
        if (journal.size() == 1) {
            keyListener(scene, "dialog", true, 10);  // in front, added mid-delivery
        }
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, opener);
    dispatcher().dispatchKey(KeyCode::Back, true);
    // The dialog is now in front and stops the key, so "opener" is not logged a second time.
    dispatcher().dispatchKey(KeyCode::Back, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"opener", "dialog key 6"}));
}

TEST_F(EventDispatcherTest, AButtonMayCloseThePanelItSitsOn) {
    // The counter gives the callback a member to write to, so it touches the button's memory after
    // the panel has let go of it.
    struct Button : Node {
        int clicks = 0;
    };
    Scene* scene = runScene();
    Node* panelNode = Node::create();
    scene->addChild(panelNode);
    auto* close = new Button();
    // Hands the first reference to the pool; addChild() then makes the panel an owner.
    close->autorelease();
    panelNode->addChild(close);
    WeakPtr<Node> panelAlive(panelNode), closeAlive(close);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [close, panelNode](Touch*, Event*) {
        panelNode->removeFromParent();
        ++close->clicks;  // still alive: the dispatcher holds it for the callback
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, close);
    // Drains the pool's references, so that the scene tree is the sole owner. Otherwise the pool
    // would keep the button alive through the callback and the test would prove nothing.
    frames(1);
    tap(1, 1);
    // No frame runs after the tap: both nodes must be freed as soon as the dispatcher lets go of
    // them.
    EXPECT_FALSE(panelAlive);
    EXPECT_FALSE(closeAlive);
}

TEST_F(EventDispatcherTest, StopPropagationAndCancelAndUnclaimedTouches) {
    Scene* scene = runScene();
    button(scene, "back", 0, 0, 0);
    Node* front = Node::create();
    scene->addChild(front, 1);
    auto* stopper = EventListenerTouchOneByOne::create();
    stopper->onTouchBegan = [this](Touch*, Event* e) {
        journal.push_back("stopper began");
        e->stopPropagation();
        return false;  // does not claim, yet nobody behind hears it
    };
    dispatcher().addEventListenerWithSceneGraphPriority(stopper, front);
    journal.clear();
    // False because nobody claimed the touch, even though a listener stopped it.
    EXPECT_FALSE(dispatcher().dispatchTouch(TouchPhase::Began, 0, {5, 5}));
    // A touch without a claimant has nobody to receive its end.
    EXPECT_FALSE(dispatcher().dispatchTouch(TouchPhase::Ended, 0, {5, 5}));
    EXPECT_EQ(journal, (std::vector<std::string>{"stopper began"}));

    // A disabled listener is passed over, so the next touch can reach the button behind it.
    stopper->setEnabled(false);
    auto* cancelled = EventListenerTouchOneByOne::create();
    bool heardCancel = false;
    cancelled->onTouchBegan = [](Touch*, Event*) { return true; };
    cancelled->onTouchCancelled = [&](Touch*, Event*) { heardCancel = true; };
    dispatcher().addEventListenerWithSceneGraphPriority(cancelled, front);
    journal.clear();
    // The front listener claims without swallowing, so "back", whose box contains (5, 5), claims
    // the touch too.
    EXPECT_TRUE(dispatcher().dispatchTouch(TouchPhase::Began, 0, {5, 5}));
    dispatcher().cancelAllTouches();
    EXPECT_TRUE(heardCancel);
    // After the cancel the touch is forgotten, so its end reaches nobody and "back ended" never
    // appears in the journal.
    EXPECT_FALSE(dispatcher().dispatchTouch(TouchPhase::Ended, 0, {5, 5}));
    EXPECT_EQ(journal, (std::vector<std::string>{"back began"}));
}

}  // namespace
