// Reading the two files and the pose math, apart from any node.
#include <gtest/gtest.h>

#include "engine/armature/SkeletonData.h"
#include "engine/armature/SkeletonPose.h"

namespace {

// The default sheet for parse(). Its picture names must match the picture attributes in kSkeleton.
const char* kTexture = R"(<texture image="texture.png" width="256" height="128">
    <picture name="char" x="0" y="0" width="120" height="120" pivotX="0.5" pivotY="0.5"/>
    <picture name="burst" x="122" y="0" width="128" height="128" pivotX="0.5" pivotY="0.5"/>
</texture>)";

// The tests address bones by their place in this file: root is 0, burst is 1 and char is 2. Adding
// or moving a bone shifts those indices. Burst has no track on purpose, to show a bone that the
// animation leaves alone.
const char* kSkeleton = R"(<skeleton name="fla_peng" frameRate="30" width="300" height="200">
    <bone name="root"/>
    <bone name="burst" parent="root" picture="burst" x="150" y="100" z="0"/>
    <bone name="char" parent="root" picture="char" x="150" y="100" z="1"
          rotation="0" scaleX="1" scaleY="1" opacity="255"/>
    <animation name="play" duration="45" repeat="1">
        <track bone="char">
            <key frame="8" scaleX="1" scaleY="1" opacity="255"/>
            <key frame="0" scaleX="3" scaleY="3" opacity="0"/>
            <key frame="36" x="170"/>
            <key frame="45" opacity="0"/>
        </track>
    </animation>
</skeleton>)";

// Uses EXPECT because ASSERT can't be used in a function that returns a value. On failure the
// caller gets an empty skeleton instead of reading an empty optional, so a test that indexes bones
// must check their number first.
engine::SkeletonData parse(const std::string& skeleton, const std::string& texture = kTexture) {
    std::string error;
    std::vector<std::string> warnings;
    auto data = engine::parseSkeleton(skeleton, texture, error, warnings);
    EXPECT_TRUE(data.has_value()) << error;
    return data.value_or(engine::SkeletonData());
}

TEST(SkeletonTest, KeysInterpolateAndOmittedPropertiesKeepTheirValue) {
    const engine::SkeletonData data = parse(kSkeleton);
    ASSERT_EQ(data.bones.size(), 3u);
    const engine::AnimationData* play = data.findAnimation("play");
    ASSERT_NE(play, nullptr);
    struct Case {
        float frame;
        float x, scale, opacity;
    };
    // Keys arrive out of order and are sorted; key 36 only moves x, key 45 only fades.
    for (Case c : {Case{-5, 150, 3, 0}, Case{0, 150, 3, 0}, Case{4, 150, 2, 127.5f},
                   Case{8, 150, 1, 255}, Case{22, 160, 1, 255}, Case{40.5f, 170, 1, 127.5f},
                   Case{45, 170, 1, 0}, Case{99, 170, 1, 0}}) {
        // Frame 4 is halfway from key 0 to key 8, so scale goes from 3 to 2 and opacity from 0 to
        // 127.5. Key 8 gives no x, so x runs from the bone's own 150 at frame 8 to 170 at frame
        // 36, and is 160 at frame 22. Frames -5 and 99 hold the first and last pose.
        const engine::BonePose pose = engine::poseAt(data, play, c.frame)[2];
        EXPECT_FLOAT_EQ(pose.x, c.x) << c.frame;
        EXPECT_FLOAT_EQ(pose.y, 100) << c.frame;
        EXPECT_FLOAT_EQ(pose.scaleX, c.scale) << c.frame;
        EXPECT_FLOAT_EQ(pose.scaleY, c.scale) << c.frame;
        EXPECT_FLOAT_EQ(pose.opacity, c.opacity) << c.frame;
    }
    // Burst has no track, so it keeps the position and opacity given on its bone element.
    const engine::BonePose untracked = engine::poseAt(data, play, 20)[1];
    EXPECT_FLOAT_EQ(untracked.x, 150);
    EXPECT_FLOAT_EQ(untracked.opacity, 255);
}

TEST(SkeletonTest, BonesComposeDownTheHierarchy) {
    const engine::SkeletonData data = parse(R"(<skeleton frameRate="30">
        <bone name="arm" x="100" rotation="90" opacity="128"/>
        <bone name="hand" parent="arm" x="10" scaleX="2" opacity="128" z="-1"/>
        <bone name="finger" parent="hand" x="5"/>
    </skeleton>)");
    // Without an animation, poseAt() gives the bones as the file places them. Both results follow
    // the file's bone order.
    const auto placed = engine::placeBones(data, engine::poseAt(data, nullptr, 0));
    // A clockwise quarter turn sends the arm's x axis down the screen.
    const engine::Vec2 hand = placed[1].transform.apply(engine::Vec2(0, 0));
    // The finger's offset of 5 is doubled to 10 by the hand's scale and added to the hand's own
    // 10, so it ends 20 below the arm.
    const engine::Vec2 finger = placed[2].transform.apply(engine::Vec2(0, 0));
    EXPECT_NEAR(hand.x, 100, 1e-4);
    EXPECT_NEAR(hand.y, -10, 1e-4);
    EXPECT_NEAR(finger.x, 100, 1e-4);
    EXPECT_NEAR(finger.y, -20, 1e-4) << "the hand's x scale stretches the finger's offset";
    // Opacities multiply down the chain as fractions of 255: 128 * 128 / 255 is about 64.25. The
    // finger sets none and so counts as fully opaque.
    EXPECT_NEAR(placed[2].opacity, 128.0f * 128 / 255, 1e-3);
    // The hand's z of -1 puts it first; the arm and finger share z 0 and keep their file order.
    EXPECT_EQ(engine::drawOrder(data), (std::vector<int>{1, 0, 2}));
}

TEST(SkeletonTest, BrokenFilesAreRefusedAndBadEntriesDropped) {
    struct Case {
        std::string skeleton;
        std::string texture;
    };
    // In turn: a skeleton cut short, a texture cut short, a wrong root element, and a texture
    // without image or pictures.
    for (const Case& c :
         {Case{"<skeleton", kTexture}, Case{kSkeleton, "<texture><picture"},
          Case{"<other/>", kTexture}, Case{kSkeleton, R"(<texture width="1" height="1"/>)"}}) {
        // Fresh for each case, so a message left by an earlier one can't pass the check below.
        std::string error;
        std::vector<std::string> warnings;
        EXPECT_FALSE(engine::parseSkeleton(c.skeleton, c.texture, error, warnings))
            << c.skeleton << c.texture;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    std::vector<std::string> warnings;
    // Bad entries inside well-formed files cost a warning, not the whole skeleton. The picture is
    // 20 wide in a 10-wide texture, so it is dropped.
    auto data = engine::parseSkeleton(R"(<skeleton>
        <bone name="a" parent="nobody" picture="nothing"/>
        <bone name="a"/>
        <animation name="go" duration="10"><track bone="ghost"><key frame="0"/></track>
            <track bone="a"/></animation>
    </skeleton>)",
                                      R"(<texture image="t.png" width="10" height="10">
        <picture name="big" x="0" y="0" width="20" height="5"/></texture>)",
                                      error, warnings);
    ASSERT_TRUE(data);
    EXPECT_EQ(warnings.size(), 5u);
    ASSERT_EQ(data->bones.size(), 1u);
    // -1 stands for no parent and no picture; an unknown name must end up the same way, not as a
    // stray index.
    EXPECT_EQ(data->bones[0].parent, -1);
    EXPECT_EQ(data->bones[0].picture, -1);
    EXPECT_TRUE(data->pictures.empty());
    // The animation survives although both its tracks go: one names an unknown bone, the other has
    // no keys.
    EXPECT_TRUE(data->findAnimation("go")->tracks.empty());
}

}  // namespace
