/*
 * Builds the demo's nodes and scenes in code and attaches their behaviour as closures. Timers,
 * actions, touches and scene entries each bump a DemoCounter, whose count shows up in the node's
 * dump, so a run can be judged from the dumps. Input goes through the shared EventDispatcher with
 * listeners bound to nodes, so what is drawn in front hears first and may keep the event from the
 * rest. The scene and panel init() methods run their base set-up first and give up if it fails.
 */
#include "engine/demo/DemoScenes.h"

#include "base/Json.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

namespace engine::demo {
namespace {

void onBackKey(Node* owner, std::function<void()> action) {
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [action = std::move(action)](KeyCode key, Event* event) {
        if (key == KeyCode::Back) {
            // Stopping here keeps one press to one action. With the panel open, the lobby's own
            // listener further back would otherwise also run and end the demo.
            event->stopPropagation();
            action();
        }
    };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, owner);
}

}  // namespace

DemoCounter* DemoCounter::create(const std::string& name) {
    return createWith(new DemoCounter(), [&](DemoCounter* c) {
        c->setName(name);
        return true;
    });
}

void DemoCounter::dumpProperties(mjjson::Json& node) const {
    node["count"] = count_;
}

DemoButton* DemoButton::create(const std::string& name, const Rect& frame,
                               std::function<void()> onClick) {
    return createWith(new DemoButton(),
                      [&](DemoButton* b) { return b->init(name, frame, std::move(onClick)); });
}

bool DemoButton::init(const std::string& name, const Rect& frame, std::function<void()> onClick) {
    setName(name);
    setPosition(frame.origin);
    setContentSize(frame.size);
    onClick_ = std::move(onClick);
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Returning false leaves the touch to listeners further back; returning true claims it, and
    // because the listener swallows, nobody behind is asked.
    touches->onTouchBegan = [this](Touch* touch, Event*) { return hits(touch->getLocation()); };
    touches->onTouchEnded = [this](Touch* touch, Event*) {
        // The release point is tested again, so a finger that slides off before lifting does not
        // click. The click may remove this button from its parent; the dispatcher holds the node
        // during the callback, so onClick_ survives its own call.
        if (hits(touch->getLocation()) && onClick_) {
            onClick_();
        }
    };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

bool DemoButton::hits(const Vec2& worldPoint) const {
    // The point is brought into the button's own space, where its area starts at (0, 0), so the
    // test still holds when a parent is moved or scaled.
    return Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

DemoPanel* DemoPanel::create() {
    return createWith(new DemoPanel(), [](DemoPanel* p) { return p->init(); });
}

bool DemoPanel::init() {
    if (!initWithColor(Color4B(0, 0, 0, 128))) {
        return false;
    }
    setName("panel");
    // Fades in to the usual panel opacity.
    setOpacity(0);
    runAction(FadeTo::create(0.25f, 128));
    // Nothing below the panel can be touched while it is open.
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Claims a touch wherever it lands, without a hit test. The close button still works because
    // it is drawn above the panel and is asked first.
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touches, this);
    Size size = getContentSize();
    // Takes half of the 120 x 60 button off the panel's centre: a panel of 960 x 640 puts the
    // frame's origin at (420, 290).
    addChild(DemoButton::create("close", Rect(size.width / 2 - 60, size.height / 2 - 30, 120, 60),
                                [this] { removeFromParent(); }));
    onBackKey(this, [this] { removeFromParent(); });
    return true;
}

bool DemoLobby::init() {
    if (!Scene::init()) {
        return false;
    }
    setName("lobby");
    Size size = getContentSize();

    // Taps that reach the lobby itself: the panel must keep them away.
    auto* taps = DemoCounter::create("lobby-taps");
    taps->setContentSize(size);
    // The negative order draws this node before the lobby and its buttons, so its listener is
    // asked after theirs. The callback does no hit test: whatever gets this far is counted.
    addChild(taps, -10);
    auto* background = EventListenerTouchOneByOne::create();
    background->onTouchBegan = [taps](Touch*, Event*) {
        taps->increment();
        return true;
    };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(background, taps);

    auto* ticker = DemoCounter::create("ticker");
    addChild(ticker);
    ticker->schedule([ticker](float) { ticker->increment(); }, 1.0f, "tick");

    auto* mover = DemoCounter::create("mover");
    mover->setPosition(100, size.height - 100);
    mover->setContentSize({40, 40});
    addChild(mover);
    // One round lasts 0.5 + 0.5 + 0.5 = 1.5 seconds and ends where it began (+200, then -200), so
    // the count goes up by one per 1.5 seconds and the node does not drift.
    mover->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, {200, 0}), DelayTime::create(0.5f), MoveBy::create(0.5f, {-200, 0}),
        CallFunc::create([mover] { mover->increment(); }))));

    addChild(DemoCounter::create("entries"));
    addChild(DemoButton::create("open-panel", Rect(100, 100, 160, 60),
                                [this] { addChild(DemoPanel::create(), 100); }));
    addChild(DemoButton::create("push", Rect(300, 100, 160, 60),
                                [] { Director::getInstance()->pushScene(DemoDetail::create()); }));
    onBackKey(this, [] { Director::getInstance()->end(); });
    return true;
}

void DemoLobby::onEnter() {
    Scene::onEnter();
    // init() must already have added a DemoCounter under this name; the cast relies on it.
    static_cast<DemoCounter*>(getChildByName("entries"))->increment();
}

bool DemoDetail::init() {
    if (!Scene::init()) {
        return false;
    }
    setName("detail");
    auto* ticker = DemoCounter::create("detail-ticker");
    addChild(ticker);
    ticker->schedule([ticker](float) { ticker->increment(); }, 1.0f, "tick");
    addChild(DemoButton::create("back", Rect(20, getContentSize().height - 80, 120, 60),
                                [] { Director::getInstance()->popScene(); }));
    // Listeners are heard only in the running scene, so while this one is in front the lobby's
    // back key handler stays silent.
    onBackKey(this, [] { Director::getInstance()->popScene(); });
    return true;
}

}  // namespace engine::demo
