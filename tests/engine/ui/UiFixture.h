// A running scene holding the render fixture's root, and touches sent through the input
// dispatcher as the window would send them.
#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/RenderFixture.h"

class UiFixture : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        director().reset();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root_.get());
        director().runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        director().reset();
        RenderFixture::TearDown();
    }
    static engine::Director& director() { return *engine::Director::getInstance(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director().mainLoop();
        }
    }
    static bool touch(engine::TouchPhase phase, float x, float y) {
        return engine::EventDispatcher::getInstance()->dispatchTouch(phase, 0, engine::Vec2(x, y));
    }
    // A drag in steps, one frame apart, ending with the finger lifted.
    static void drag(engine::Vec2 from, engine::Vec2 to, int steps) {
        touch(engine::TouchPhase::Began, from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            const engine::Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
            touch(engine::TouchPhase::Moved, p.x, p.y);
        }
        touch(engine::TouchPhase::Ended, to.x, to.y);
    }
};
