// One frame of the engine over a table-sized tree: 1,000 nodes, 200 running actions, timers and
// listeners, with a tap and a back key dispatched each frame.
#include <benchmark/benchmark.h>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kGroups = 10;
constexpr int kNodesPerGroup = 99;  // + the group node itself: 1,000 nodes below the scene
constexpr int kActions = 200;
constexpr int kTouchListeners = 20;
constexpr int kKeyListeners = 5;

struct Table {
    Scene* scene = nullptr;
    int ticks = 0;
};

// Builds the whole load before any timing starts. One frame runs with the bare scene and one with
// the full tree, so the first frame after filling it is not measured.
Table buildTable() {
    Director* director = Director::getInstance();
    director->reset();
    Table table;
    table.scene = Scene::create();
    director->runWithScene(table.scene);
    director->mainLoop();
    int made = 0;
    for (int g = 0; g < kGroups; ++g) {
        Node* group = Node::create();
        group->setPosition(g * 90.0f, 20);
        // The order cycles through 0, 1, 2, so siblings are not added in ascending order; the
        // nodes inside a group do the same with 0 to 4.
        table.scene->addChild(group, g % 3);
        for (int i = 0; i < kNodesPerGroup; ++i) {
            Node* node = Node::create();
            node->setContentSize({40, 56});
            node->setAnchorPoint({0.5f, 0.5f});
            // Eleven columns by nine rows hold the 99 nodes. Columns are 8 apart and the nodes 40
            // wide, so neighbours overlap.
            node->setPosition((i % 11) * 8.0f, (i / 11) * 50.0f);
            node->setRotation(i % 4 == 0 ? 90.0f : 0.0f);
            group->addChild(node, i % 5);
            // made runs on across the groups: the 200 actions fill the first two groups (198
            // nodes) and two nodes of the third.
            if (made < kActions) {
                // One cycle lasts 1.5 seconds and undoes its own move, +10 then -10, so nodes do
                // not drift however long the benchmark runs.
                node->runAction(RepeatForever::create(
                    Sequence::create(MoveBy::create(0.5f, {10, 0}), FadeTo::create(0.25f, 128),
                                     MoveBy::create(0.5f, {-10, 0}), FadeTo::create(0.25f, 255))));
            }
            // Of the 990 nodes 99 get a timer: 50 with interval 0 and 49 with one second.
            if (made % 10 == 0) {
                node->schedule([&table](float) { ++table.ticks; }, made % 20 == 0 ? 0 : 1.0f,
                               "tick");
            }
            if (made < kTouchListeners) {
                auto* listener = EventListenerTouchOneByOne::create();
                listener->setSwallowTouches(true);
                listener->onTouchBegan = [node](Touch* touch, Event*) {
                    // The bounding box is in the parent's coordinates, so the touch is converted
                    // to the parent's space, not the node's own.
                    return node->getBoundingBox().containsPoint(
                        node->getParent()->convertToNodeSpace(touch->getLocation()));
                };
                listener->onTouchEnded = [&table](Touch*, Event*) { ++table.ticks; };
                EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener,
                                                                                       node);
            }
            if (made < kKeyListeners) {
                auto* listener = EventListenerKeyboard::create();
                // Empty, so that a key costs only its dispatch.
                listener->onKeyPressed = [](KeyCode, Event*) {};
                EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener,
                                                                                       node);
            }
            ++made;
        }
    }
    director->mainLoop();
    return table;
}

// Runs once without and once with the visit; the difference between the two results is the cost of
// walking the tree. The tree is kept across iterations, so actions and timers carry on from frame
// to frame.
void BM_EngineFrame(benchmark::State& state) {
    Table table = buildTable();
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    bool visit = state.range(0) != 0;
    for (auto _ : state) {
        dispatcher->dispatchTouch(TouchPhase::Began, 0, {45, 40});
        // Ends the same touch id at the same point, so no touch stays open into the next
        // iteration.
        dispatcher->dispatchTouch(TouchPhase::Ended, 0, {45, 40});
        dispatcher->dispatchKey(KeyCode::Back, true);
        director->mainLoop();
        if (visit) {
            // What a draw costs before any pixel: transforms and colours of the whole tree.
            table.scene->visit(nullptr, AffineTransform::identity(), DrawState());
        }
    }
    // Read before the reset, while the scene still runs. The actions repeat for ever, so a figure
    // other than kActions means the load was not the intended one.
    state.counters["running_actions"] =
        static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    benchmark::DoNotOptimize(table.ticks);
    director->reset();
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1)->ArgNames({"visit"})->Unit(benchmark::kMillisecond);

}  // namespace
