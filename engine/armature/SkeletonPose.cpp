/*
 * Computes where every bone stands at a given frame, without keeping any state. poseAt starts from
 * the set-up poses and replaces those of animated bones with sampleTrack's result; placeBones then
 * combines each local pose with its parent's placement. drawOrder separately sorts bone indices by
 * depth.
 */
#include "engine/armature/SkeletonPose.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

// Rotation is mixed as a plain number, not by the shortest way round, so keys at 0 and 720 degrees
// make two full turns.
BonePose mix(const BonePose& a, const BonePose& b, float t) {
    return BonePose{
        mix(a.x, b.x, t),           mix(a.y, b.y, t),           mix(a.rotation, b.rotation, t),
        mix(a.scaleX, b.scaleX, t), mix(a.scaleY, b.scaleY, t), mix(a.opacity, b.opacity, t)};
}

}  // namespace

// The track must have at least one key.
BonePose sampleTrack(const BoneTrack& track, float frame) {
    const std::vector<BoneKey>& keys = track.keys;
    if (frame <= keys.front().frame) {
        return keys.front().pose;
    }
    if (frame >= keys.back().frame) {
        return keys.back().pose;
    }
    // Finds the first key after the frame. The two tests above leave only frames strictly between
    // the first and last key, so both `next` and the key before it exist. With x 0 at frame 0 and
    // x 40 at frame 10, frame 2.5 gives 10.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](float f, const BoneKey& k) { return f < k.frame; });
    const BoneKey& after = *next;
    const BoneKey& before = *(next - 1);
    const float span = after.frame - before.frame;
    return span > 0 ? mix(before.pose, after.pose, (frame - before.frame) / span) : after.pose;
}

std::vector<BonePose> poseAt(const SkeletonData& skeleton, const AnimationData* animation,
                             float frame) {
    std::vector<BonePose> poses;
    poses.reserve(skeleton.bones.size());
    for (const BoneData& bone : skeleton.bones) {
        poses.push_back(bone.setup);
    }
    if (animation) {
        for (const BoneTrack& track : animation->tracks) {
            // A track replaces the whole pose, so if two tracks move the same bone, the later one
            // counts.
            poses[track.bone] = sampleTrack(track, frame);
        }
    }
    return poses;
}

// Needs one pose per bone, in bone order.
std::vector<PlacedBone> placeBones(const SkeletonData& skeleton,
                                   const std::vector<BonePose>& poses) {
    std::vector<PlacedBone> placed(skeleton.bones.size());
    for (size_t i = 0; i < skeleton.bones.size(); ++i) {
        const BonePose& p = poses[i];
        // A point is scaled first, then rotated, then moved, so the bone's own scale and rotation
        // don't affect its offset from the parent.
        const AffineTransform local = AffineTransform::translation(p.x, p.y) *
                                      AffineTransform::rotationClockwise(p.rotation) *
                                      AffineTransform::scale(p.scaleX, p.scaleY);
        const int parent = skeleton.bones[i].parent;
        if (parent >= 0) {
            placed[i].transform = placed[parent].transform * local;
            placed[i].opacity = placed[parent].opacity * p.opacity / 255;
        } else {
            placed[i].transform = local;
            placed[i].opacity = p.opacity;
        }
    }
    return placed;
}

std::vector<int> drawOrder(const SkeletonData& skeleton) {
    std::vector<int> order(skeleton.bones.size());
    std::iota(order.begin(), order.end(), 0);
    // Bones with z 1, 0, 1 are drawn in the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return skeleton.bones[a].z < skeleton.bones[b].z; });
    return order;
}

}  // namespace engine
