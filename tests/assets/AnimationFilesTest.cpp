// Each skeletal animation folder must hold a skeleton named like the folder with a "play"
// animation of one to two seconds, whose bones show pictures the texture description defines
// inside its texture.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>

#include "tests/assets/ShippedAssets.h"

namespace {

// A folder not listed here goes unchecked, since the test walks this list and not the disk. Each
// name serves twice: as the folder under Animation/ and as the skeleton's own name.
constexpr const char* kAnimations[] = {"fla_peng",    "fla_gang",   "fla_hu",   "fla_zimo",
                                       "fla_shengli", "fla_shibai", "fla_jinbi"};

TEST(AnimationFilesTest, EveryAnimationPlaysForOneToTwoSecondsWithDefinedPictures) {
    for (const char* name : kAnimations) {
        SCOPED_TRACE(name);
        const std::string folder = std::string("Animation/") + name + "/";
        pugi::xml_document texture;
        ASSERT_TRUE(texture.load_file(assets_test::assetPath(folder + "texture.xml").c_str()));
        const pugi::xml_node tex = texture.child("texture");
        const auto image = assets_test::pngSize(folder + tex.attribute("image").as_string());
        // Without the picture's size nothing below can be compared, so a failure here ends the
        // whole test, later folders included.
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->first, tex.attribute("width").as_int());
        EXPECT_EQ(image->second, tex.attribute("height").as_int());
        EXPECT_LE(image->first, 2048);
        EXPECT_LE(image->second, 2048);
        std::set<std::string> pictures;
        for (const pugi::xml_node p : tex.children("picture")) {
            pictures.insert(p.attribute("name").as_string());
            // A picture may end exactly on the edge: x 1000 with width 24 fits a texture 1024
            // wide, width 25 does not.
            EXPECT_LE(p.attribute("x").as_int() + p.attribute("width").as_int(), image->first)
                << p.attribute("name").value();
            EXPECT_LE(p.attribute("y").as_int() + p.attribute("height").as_int(), image->second)
                << p.attribute("name").value();
        }

        pugi::xml_document skeleton;
        ASSERT_TRUE(skeleton.load_file(assets_test::assetPath(folder + "skeleton.xml").c_str()));
        const pugi::xml_node sk = skeleton.child("skeleton");
        EXPECT_STREQ(sk.attribute("name").as_string(), name);
        std::set<std::string> bones;
        for (const pugi::xml_node b : sk.children("bone")) {
            const std::string parent = b.attribute("parent").as_string();
            // The set holds just the bones read so far, so a parent must stand before its
            // children, and a bone naming itself as parent fails. An empty parent marks a root.
            EXPECT_TRUE(parent.empty() || bones.count(parent))
                << "bone " << b.attribute("name").value();
            const std::string picture = b.attribute("picture").as_string();
            EXPECT_TRUE(picture.empty() || pictures.count(picture)) << "picture " << picture;
            EXPECT_TRUE(bones.insert(b.attribute("name").as_string()).second) << "duplicate bone";
        }
        const pugi::xml_node play = sk.find_child_by_attribute("animation", "name", "play");
        ASSERT_TRUE(play);
        // The duration counts frames: 36 at a frame rate of 24 give 1.5 seconds. The bounds leave
        // a tenth of a second of slack, so 22 frames (0.92) still pass and 21 (0.875) do not.
        const double seconds =
            play.attribute("duration").as_double() / sk.attribute("frameRate").as_double();
        EXPECT_GE(seconds, 0.9);
        EXPECT_LE(seconds, 2.1);
        for (const pugi::xml_node track : play.children("track")) {
            EXPECT_TRUE(bones.count(track.attribute("bone").as_string()))
                << track.attribute("bone").value();
            // Starting at -1 lets the first key sit on frame 0. Two keys on one frame fail as well
            // as falling ones.
            int previous = -1;
            for (const pugi::xml_node key : track.children("key")) {
                const int frame = key.attribute("frame").as_int();
                EXPECT_GT(frame, previous)
                    << "keys must rise, bone " << track.attribute("bone").value();
                EXPECT_LE(frame, play.attribute("duration").as_int());
                previous = frame;
            }
        }
    }
}

}  // namespace
