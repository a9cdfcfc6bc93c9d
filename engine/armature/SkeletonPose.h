// The pose math of the skeletal runtime, apart from any node: which pose every bone has at a
// frame of an animation, and where that puts it on the armature.
#pragma once

#include <vector>

#include "engine/armature/SkeletonData.h"
#include "engine/base/AffineTransform.h"

namespace engine {

// The pose of one track at a frame: first key's pose before it, last key's after it, linear
// in between.
BonePose sampleTrack(const BoneTrack& track, float frame);

// Every bone's local pose at the frame of the animation (nullptr: the set-up pose).
std::vector<BonePose> poseAt(const SkeletonData& skeleton, const AnimationData* animation,
                             float frame);

struct PlacedBone {
    AffineTransform transform;  // bone space to armature space
    float opacity = 255;        // multiplied down the hierarchy
};

// Composes local poses down the hierarchy (parents come before their children).
std::vector<PlacedBone> placeBones(const SkeletonData& skeleton,
                                   const std::vector<BonePose>& poses);

// The bones to draw, back to front: by z, ties in file order.
std::vector<int> drawOrder(const SkeletonData& skeleton);

}  // namespace engine
