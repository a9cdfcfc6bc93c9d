// A clean director per test, and proof that the test freed every node it made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class SceneFixture : public ::testing::Test {
  protected:
    SceneFixture() { engine::Director::getInstance()->reset(); }
    ~SceneFixture() override {
        engine::Director::getInstance()->reset();
        EXPECT_EQ(engine::Ref::liveObjectCount(), baseline_) << "objects left alive";
    }

    engine::Director& director() { return *engine::Director::getInstance(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director().mainLoop();
        }
    }
    // A scene already running (one frame applies the change).
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        frames(1);
        return scene;
    }

    int64_t baseline_ = engine::Ref::liveObjectCount();
    // Outlives the nodes that write to it: they are freed in the fixture's destructor.
    std::vector<std::string> journal;
};

// A node that writes its life events into a shared journal.
class JournalNode : public engine::Node {
  public:
    static JournalNode* create(std::string name, std::vector<std::string>* journal) {
        return engine::createWith(new JournalNode(), [&](JournalNode* n) {
            n->setName(std::move(name));
            n->journal_ = journal;
            return true;
        });
    }
    ~JournalNode() override { journal_->push_back("free " + getName()); }
    void onEnter() override {
        engine::Node::onEnter();
        journal_->push_back("enter " + getName());
    }
    void onExit() override {
        journal_->push_back("exit " + getName());
        engine::Node::onExit();
    }

  private:
    std::vector<std::string>* journal_ = nullptr;
};
