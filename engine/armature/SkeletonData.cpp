/*
 * Turns the two XML texts into one SkeletonData whose cross-references are indices instead of
 * names. parseSkeleton reads pictures first, then bones, which look pictures up by name, then
 * animations, which look bones up. Unusable documents stop the parse with an error, while a bad
 * entry costs only itself or its broken link and adds a warning. The result keeps rules the pose
 * code relies on: parents precede children, and tracks have at least one key in rising order.
 */
#include "engine/armature/SkeletonData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

// Gives the fallback for a missing attribute and also for a value that reads as infinity or NaN,
// so that neither spreads into the transforms.
float number(const pugi::xml_node& node, const char* name, float fallback) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        return fallback;
    }
    const float value = a.as_float(fallback);
    return std::isfinite(value) ? value : fallback;
}

// Reads into `pose` the properties the element names, leaving the rest.
void readPose(const pugi::xml_node& node, BonePose& pose) {
    pose.x = number(node, "x", pose.x);
    pose.y = number(node, "y", pose.y);
    pose.rotation = number(node, "rotation", pose.rotation);
    pose.scaleX = number(node, "scaleX", pose.scaleX);
    pose.scaleY = number(node, "scaleY", pose.scaleY);
    // Clamped on every read, so each stored opacity lies within 0 to 255.
    pose.opacity = std::clamp(number(node, "opacity", pose.opacity), 0.0f, 255.0f);
}

bool parsePictures(const pugi::xml_node& texture, SkeletonData& data, std::string& error,
                   std::vector<std::string>& warnings) {
    // A missing texture width or height reads as 0, which turns off the bounds test on that side.
    const float width = number(texture, "width", 0), height = number(texture, "height", 0);
    for (const pugi::xml_node& p : texture.children("picture")) {
        ArmaturePicture picture;
        picture.name = p.attribute("name").as_string();
        // The defaults are chosen to fail the test below: a picture that leaves out its position
        // gets -1 and one without a size gets 0, so both are dropped. In a texture 256 wide, x 200
        // with width 60 ends at 260 and is dropped too.
        picture.rect = Rect(number(p, "x", -1), number(p, "y", -1), number(p, "width", 0),
                            number(p, "height", 0));
        picture.pivot = Vec2(number(p, "pivotX", 0.5f), number(p, "pivotY", 0.5f));
        const Rect& r = picture.rect;
        if (picture.name.empty() || r.origin.x < 0 || r.origin.y < 0 || r.size.width <= 0 ||
            r.size.height <= 0 || (width > 0 && r.getMaxX() > width) ||
            (height > 0 && r.getMaxY() > height)) {
            warnings.push_back("picture \"" + picture.name + "\" has no valid rectangle");
            continue;
        }
        data.pictures.push_back(picture);
    }
    data.imagePath = texture.attribute("image").as_string();
    if (data.imagePath.empty()) {
        error = "texture.xml names no image";
        return false;
    }
    return true;
}

void parseBones(const pugi::xml_node& skeleton, SkeletonData& data,
                std::vector<std::string>& warnings,
                std::unordered_map<std::string, int>& boneIndex) {
    std::unordered_map<std::string, int> pictureIndex;
    for (size_t i = 0; i < data.pictures.size(); ++i) {
        // emplace keeps the first entry, so when two pictures share a name, bones get the earlier
        // one.
        pictureIndex.emplace(data.pictures[i].name, static_cast<int>(i));
    }
    for (const pugi::xml_node& b : skeleton.children("bone")) {
        BoneData bone;
        bone.name = b.attribute("name").as_string();
        if (bone.name.empty() || boneIndex.count(bone.name)) {
            warnings.push_back("bone \"" + bone.name + "\" is unnamed or defined twice");
            continue;
        }
        if (const char* parent = b.attribute("parent").as_string(); *parent) {
            // Only bones already read are in the map, so a parent's index is lower than its
            // child's. placeBones needs this, as it works through the bones in one pass. A bone
            // listed before its parent therefore gets the warning and becomes a root.
            auto found = boneIndex.find(parent);
            if (found == boneIndex.end()) {
                warnings.push_back("bone \"" + bone.name +
                                   "\" has an unknown parent; it hangs from the root");
            } else {
                bone.parent = found->second;
            }
        }
        if (const char* picture = b.attribute("picture").as_string(); *picture) {
            auto found = pictureIndex.find(picture);
            if (found == pictureIndex.end()) {
                warnings.push_back("bone \"" + bone.name + "\" shows an unknown picture");
            } else {
                bone.picture = found->second;
            }
        }
        readPose(b, bone.setup);
        bone.z = number(b, "z", 0);
        // The size before the push is the index this bone is about to get. Skipped bones take no
        // index, so it can differ from the position in the file.
        boneIndex.emplace(bone.name, static_cast<int>(data.bones.size()));
        data.bones.push_back(bone);
    }
}

void parseAnimations(const pugi::xml_node& skeleton, SkeletonData& data,
                     std::vector<std::string>& warnings,
                     const std::unordered_map<std::string, int>& boneIndex) {
    for (const pugi::xml_node& a : skeleton.children("animation")) {
        AnimationData animation;
        animation.name = a.attribute("name").as_string();
        // A negative duration becomes 0, which also keeps the upper bound of the key clamp below
        // from falling under its lower bound.
        animation.duration = std::max(0.0f, number(a, "duration", 0));
        // Without the attribute the animation plays once; a negative count becomes 0 and so loops
        // forever.
        animation.repeat = std::max(0, a.attribute("repeat").as_int(1));
        for (const pugi::xml_node& t : a.children("track")) {
            auto bone = boneIndex.find(t.attribute("bone").as_string());
            if (bone == boneIndex.end()) {
                warnings.push_back("animation \"" + animation.name + "\" moves an unknown bone");
                continue;
            }
            // Frames are paired with their nodes and sorted before any pose is read, because each
            // key inherits from the one before it in time. With a duration of 20, a key at 25
            // moves to 20; keys on the same frame keep file order.
            std::vector<std::pair<float, pugi::xml_node>> keyNodes;
            for (const pugi::xml_node& k : t.children("key")) {
                keyNodes.emplace_back(std::clamp(number(k, "frame", 0), 0.0f, animation.duration),
                                      k);
            }
            // Keys out of order are put in order rather than refused.
            std::stable_sort(keyNodes.begin(), keyNodes.end(),
                             [](const auto& l, const auto& r) { return l.first < r.first; });
            BoneTrack track;
            track.bone = bone->second;
            // Starts from the bone's set-up pose and carries values from key to key. With set-up
            // (0, 5), a first key naming only x=10 gives (10, 5), and a second naming only y=20
            // gives (10, 20).
            BonePose running = data.bones[track.bone].setup;
            for (const auto& [frame, node] : keyNodes) {
                readPose(node, running);
                track.keys.push_back(BoneKey{frame, running});
            }
            // A track without keys is dropped because sampleTrack reads the first and last key
            // without checking.
            if (!track.keys.empty()) {
                animation.tracks.push_back(std::move(track));
            }
        }
        data.animations.push_back(std::move(animation));
    }
}

}  // namespace

// The first match wins if names repeat. The pointer leads into `animations`, so it is valid only
// while that vector lives unchanged.
const AnimationData* SkeletonData::findAnimation(const std::string& animation) const {
    for (const AnimationData& a : animations) {
        if (a.name == animation) {
            return &a;
        }
    }
    return nullptr;
}

std::optional<SkeletonData> parseSkeleton(const std::string& skeletonXml,
                                          const std::string& textureXml, std::string& error,
                                          std::vector<std::string>& warnings) {
    pugi::xml_document skeletonDoc, textureDoc;
    if (!skeletonDoc.load_buffer(skeletonXml.data(), skeletonXml.size())) {
        error = "skeleton.xml is not valid XML";
        return std::nullopt;
    }
    if (!textureDoc.load_buffer(textureXml.data(), textureXml.size())) {
        error = "texture.xml is not valid XML";
        return std::nullopt;
    }
    const pugi::xml_node skeleton = skeletonDoc.child("skeleton");
    const pugi::xml_node texture = textureDoc.child("texture");
    if (!skeleton || !texture) {
        error = "missing <skeleton> or <texture>";
        return std::nullopt;
    }
    SkeletonData data;
    data.name = skeleton.attribute("name").as_string();
    data.frameRate = number(skeleton, "frameRate", 30);
    // A zero or negative rate would keep playback from moving forward, so the default takes its
    // place.
    if (data.frameRate <= 0) {
        data.frameRate = 30;
    }
    data.size = Size(std::max(0.0f, number(skeleton, "width", 0)),
                     std::max(0.0f, number(skeleton, "height", 0)));
    if (!parsePictures(texture, data, error, warnings)) {
        return std::nullopt;
    }
    // Filled by parseBones and then read by parseAnimations, so the two must run in this order,
    // after the pictures.
    std::unordered_map<std::string, int> boneIndex;
    parseBones(skeleton, data, warnings, boneIndex);
    parseAnimations(skeleton, data, warnings, boneIndex);
    return data;
}

}  // namespace engine
