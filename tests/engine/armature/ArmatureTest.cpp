// The armature node: playing, completing and drawing.
#include "engine/armature/Armature.h"

#include "tests/support/RenderFixture.h"

using testart::kBlue;
using testart::kRed;

namespace {

// Builds a two-bone skeleton on disk, plays it through an Armature and checks what it reports and
// what it draws. SetUp() writes the picture sheet and the skeleton, then each test gets its node
// from make(), starts an animation with play() and moves time by hand through update() or
// gotoFrame(). Drawing is checked by rendering root_ and probing pixels of frame_. Completions
// reach the tests through the callback that make() installs, which appends each animation's name
// to completions_.
class ArmatureTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A red 20 x 10 bar and a blue 10 x 10 square; the square orbits the bar's end.
        picture("Animation/orbit/texture.png", 32, 10, [](int x, int) {
            return x < 20 ? kRed : x >= 22 ? kBlue : engine::Color4B(0, 0, 0, 0);
        });
        // The bar pivots at the middle of its left edge, so it swings from the root like a clock
        // hand; the dot pivots at its own centre.
        dir_.write("Animation/orbit/texture.xml",
                   R"(<texture image="texture.png" width="32" height="10">
            <picture name="bar" x="0" y="0" width="20" height="10" pivotX="0" pivotY="0.5"/>
            <picture name="dot" x="22" y="0" width="10" height="10" pivotX="0.5" pivotY="0.5"/>
        </texture>)");
        // At 10 frames a second an update of 0.1 s moves exactly one frame, which the counts in
        // the tests rely on. The dot's x of 40 is measured along the bar, so only the bar needs a
        // track for both to move.
        dir_.write("Animation/orbit/skeleton.xml",
                   R"(<skeleton name="orbit" frameRate="10" width="200" height="120">
            <bone name="root" x="100" y="60"/>
            <bone name="bar" parent="root" picture="bar" z="0"/>
            <bone name="dot" parent="bar" picture="dot" x="40" z="1"/>
            <animation name="turn" duration="10" repeat="2">
                <track bone="bar"><key frame="0" rotation="0"/><key frame="10" rotation="90"/></track>
            </animation>
            <animation name="loop" duration="5" repeat="0">
                <track bone="bar"><key frame="0"/></track>
            </animation>
        </skeleton>)");
    }

    // The callback holds `this`, so it can be replaced on the returned node, as the last test
    // does, without touching completions_.
    engine::Armature* make(const std::string& name) {
        engine::Armature* a = engine::Armature::create(name);
        a->setCompletionCallback([this](engine::Armature*, const std::string& animation) {
            completions_.push_back(animation);
        });
        root_->addChild(a);
        return a;
    }
    std::vector<std::string> completions_;
};

TEST_F(ArmatureTest, DrawsBonesAtTheirPosesAroundTheNodeOrigin) {
    engine::Armature* a = make("orbit");
    a->play("turn");
    // The bar now covers y from 60 down to 40 and the dot's centre is 40 units along it, at (100,
    // 20).
    a->gotoFrame(10);  // the bar turned a quarter clockwise: pointing down from (100, 60)
    render();
    testart::expectPixels(frame_,
                          {{100, 50, kRed},
                           {100, 42, kRed},
                           {100, 20, kBlue},
                           {110, 55, testart::kBlack},
                           {120, 60, testart::kBlack}},
                          0);
    a->gotoFrame(0);
    a->setOpacity(128);
    render();
    // Half opacity over black halves each colour: 255 * 128 / 255 = 128. At frame 0 the dot lies
    // at 100 + 40 = 140.
    testart::expectPixels(
        frame_,
        {{110, 60, engine::Color4B(128, 0, 0, 255)}, {140, 60, engine::Color4B(0, 0, 128, 255)}},
        3);
}

TEST_F(ArmatureTest, CompletesAfterItsRepeatsAndRestsOnTheLastFrame) {
    engine::Armature* a = make("orbit");
    a->play("turn");
    for (int i = 0; i < 19; ++i) {
        a->update(0.1f);  // 10 frames a second: two plays of 10 frames take 2 s
    }
    EXPECT_TRUE(completions_.empty());
    // 19 frames are one whole play of 10 and 9 frames of the second.
    EXPECT_NEAR(a->getCurrentFrame(), 9, 1e-3);
    a->update(0.1f);
    // Twenty steps of 0.1f reach 20 frames only to within rounding, so one more makes sure the end
    // is passed; the single entry also shows that completion is not reported twice.
    a->update(0.1f);
    EXPECT_EQ(completions_, std::vector<std::string>{"turn"});
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(a->getCurrentFrame(), 10);

    a->play("loop");
    for (int i = 0; i < 100; ++i) {
        a->update(0.1f);
    }
    // 100 frames are 20 passes of this 5-frame animation, and none adds a completion.
    EXPECT_EQ(completions_.size(), 1u) << "repeat 0 plays forever";
    a->stop();
    a->update(0.1f);
    EXPECT_FALSE(a->isPlaying());
    // Stopping by hand is not a completion.
    EXPECT_EQ(completions_.size(), 1u);
}

TEST_F(ArmatureTest, AtDoubleSpeedItCompletesInHalfTheTime) {
    engine::Armature* a = make("orbit");
    a->setSpeed(2);
    a->play("turn");
    for (int i = 0; i < 9; ++i) {
        a->update(0.1f);  // two plays of 10 frames at 20 frames a second: 1 s
    }
    EXPECT_TRUE(completions_.empty());
    // 9 updates of 2 frames make 18, which is frame 8 of the second play.
    EXPECT_NEAR(a->getCurrentFrame(), 8, 1e-3);
    a->update(0.1f);
    a->update(0.1f);
    EXPECT_EQ(completions_, std::vector<std::string>{"turn"});
}

TEST_F(ArmatureTest, MissingFilesOrAnimationsCompleteAtOnceAndDrawNothing) {
    std::vector<std::string> log;
    engine::setLogSink([&](const std::string& line) { log.push_back(line); });
    engine::Armature* missing = make("absent");
    ASSERT_NE(missing, nullptr);
    missing->play("play");
    EXPECT_TRUE(completions_.empty()) << "not from inside play()";
    missing->update(0.016f);
    engine::Armature* orbit = make("orbit");
    orbit->play("no-such-animation");
    orbit->update(0.016f);
    EXPECT_EQ(completions_, (std::vector<std::string>{"play", "no-such-animation"}));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(engine::missingPictures().count("absent"), 1u);

    // A callback that removes its own armature.
    orbit->setCompletionCallback(
        [](engine::Armature* self, const std::string&) { self->removeFromParent(); });
    // An unknown name completes on the next update, so the callback takes the node out of the tree
    // while its own update() is still running.
    orbit->play("gone");
    orbit->update(0.016f);
    // Only the armature made from the absent files is left.
    EXPECT_EQ(root_->getChildrenCount(), 1u);
}

}  // namespace
