// A skeletal animation as read from its two files (FORMAT.md): pictures, bones and animations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// A bone's transform relative to its parent bone.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;  // degrees, clockwise
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 255;
};

struct ArmaturePicture {
    std::string name;
    Rect rect;   // pixels of the texture, origin top left
    Vec2 pivot;  // fractions of the picture, y up
};

struct BoneData {
    std::string name;
    int parent = -1;   // index of an earlier bone, -1 for a root
    int picture = -1;  // index into pictures, -1 for an empty bone
    BonePose setup;
    float z = 0;
};

// A key with every property filled in: those the file leaves out keep the track's value.
struct BoneKey {
    float frame = 0;
    BonePose pose;
};

struct BoneTrack {
    int bone = 0;
    std::vector<BoneKey> keys;  // rising frames, at least one
};

struct AnimationData {
    std::string name;
    float duration = 0;  // frames
    int repeat = 1;      // 0 = forever
    std::vector<BoneTrack> tracks;
};

struct SkeletonData {
    std::string name;
    float frameRate = 30;
    Size size;
    std::string imagePath;  // the texture's PNG, resolved
    std::vector<ArmaturePicture> pictures;
    std::vector<BoneData> bones;
    std::vector<AnimationData> animations;

    const AnimationData* findAnimation(const std::string& animation) const;
};

// Reads the two XML texts; nullopt (with `error` saying why) when either is unusable. Single
// bad entries (an unknown parent or picture) are dropped with a line in `warnings`.
std::optional<SkeletonData> parseSkeleton(const std::string& skeletonXml,
                                          const std::string& textureXml, std::string& error,
                                          std::vector<std::string>& warnings);

}  // namespace engine
