/*
 * Plays and draws skeletal animations loaded from a folder per name. Loading fills a shared,
 * read-only skeleton; play picks an animation in it, update moves the frame position and fires the
 * completion callback, and draw computes the pose for that position afresh. A skeleton that cannot
 * be loaded leaves a node that draws nothing but still reports completion, so callers waiting for
 * the end are not stuck.
 */
#include "engine/armature/Armature.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "base/Json.h"
#include "engine/armature/SkeletonPose.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Parsed once per name; every armature of that name shares the data.
std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    auto found = cache.find(name);
    if (found != cache.end()) {
        return found->second;
    }
    // The empty slot is stored before loading, so a failure is remembered as null: later calls
    // return it without reading the files or reporting again.
    std::shared_ptr<const SkeletonData>& slot = cache[name];
    const std::string folder = "Animation/" + name + "/";
    FileUtils& files = FileUtils::getInstance();
    const std::string skeletonPath = files.fullPathForFilename(folder + "skeleton.xml");
    const std::optional<std::string> skeletonXml = files.getDataFromFile(folder + "skeleton.xml");
    const std::optional<std::string> textureXml = files.getDataFromFile(folder + "texture.xml");
    if (!skeletonXml || !textureXml) {
        reportMissingPicture("animation", name);
        return slot;
    }
    std::string error;
    std::vector<std::string> warnings;
    std::optional<SkeletonData> data = parseSkeleton(*skeletonXml, *textureXml, error, warnings);
    for (const std::string& w : warnings) {
        logMessage("armature %s: %s", name.c_str(), w.c_str());
    }
    if (!data) {
        logMessage("armature %s: %s", name.c_str(), error.c_str());
        return slot;
    }
    const std::filesystem::path image(data->imagePath);
    // Any ".." part is refused, even one that would stay inside: "parts/a.png" passes, while
    // "../a.png", "parts/../a.png" and an absolute path do not.
    bool insideFolder = image.is_relative();
    for (const auto& part : image) {
        insideFolder = insideFolder && part != "..";
    }
    if (!insideFolder) {
        logMessage("armature %s: its image must be inside its folder", name.c_str());
        return slot;
    }
    data->imagePath = (std::filesystem::absolute(skeletonPath).parent_path() / image).string();
    slot = std::make_shared<const SkeletonData>(std::move(*data));
    return slot;
}

}  // namespace

Armature* Armature::create(const std::string& name) {
    return createWith(new Armature(), [&](Armature* a) { return a->init(name); });
}

bool Armature::init(const std::string& name) {
    if (!Node::init()) {
        return false;
    }
    armatureName_ = name;
    skeleton_ = loadSkeleton(name);
    if (skeleton_) {
        setContentSize(skeleton_->size);
        texture_ = TextureCache::getInstance().addImage(skeleton_->imagePath);
    }
    return true;
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Restarts from frame 0 even when the same animation is already playing.
void Armature::play(const std::string& animation) {
    animationName_ = animation;
    animation_ = skeleton_ ? skeleton_->findAnimation(animation) : nullptr;
    frame_ = 0;
    elapsedFrames_ = 0;
    if (!animation_) {
        if (skeleton_) {
            logOnce("animation:" + armatureName_ + "/" + animation,
                    "armature %s has no animation \"%s\"", armatureName_.c_str(),
                    animation.c_str());
        }
        playing_ = false;
        // A missing animation completes at the next update, not here, so the callback never runs
        // inside play.
        completionDue_ = true;
        return;
    }
    playing_ = true;
    completionDue_ = false;
}

// Also cancels a completion that is still due, so the callback is not called. The frame position
// stays, and draw keeps showing that pose.
void Armature::stop() {
    playing_ = false;
    completionDue_ = false;
}

// The flags are cleared before the callback so that a play call made inside it is not undone
// afterwards.
void Armature::complete() {
    playing_ = false;
    completionDue_ = false;
    if (completion_) {
        RefPtr<Armature> keepAlive(this);  // the callback may remove this node
        completion_(this, animationName_);
    }
}

void Armature::update(float dt) {
    if (completionDue_) {
        complete();
        return;
    }
    if (!playing_ || !animation_) {
        return;
    }
    // Time is counted in animation frames: 0.5 s at speed 1 and 24 frames per second adds 12.
    elapsedFrames_ += dt * speed_ * skeleton_->frameRate;
    const float duration = animation_->duration;
    const float total = duration * static_cast<float>(animation_->repeat);
    // A repeat count of 0 or less loops until stopped. With duration 10 and repeat 2 the total is
    // 20, and reaching it holds the pose at frame 10. A duration of zero completes at once, which
    // also keeps it out of the fmod below.
    if (duration <= 0 || (animation_->repeat > 0 && elapsedFrames_ >= total)) {
        frame_ = duration;
        complete();
        return;
    }
    // Wraps into the current round: 13 elapsed frames of a 10-frame animation give frame 3.
    frame_ = std::fmod(elapsedFrames_, duration);
}

void Armature::draw(Renderer* renderer, const AffineTransform& worldTransform,
                    const DrawState& state) {
    if (!renderer || !skeleton_ || !texture_) {
        return;
    }
    const SkeletonData& skeleton = *skeleton_;
    const std::vector<PlacedBone> placed =
        placeBones(skeleton, poseAt(skeleton, animation_, frame_));
    for (int index : drawOrder(skeleton)) {
        const BoneData& bone = skeleton.bones[index];
        // Multiplies two opacities on a 0 to 255 scale: 128 and 128 give about 64. Anything under
        // 0.5 would round to 0, so that bone is skipped.
        const float opacity = placed[index].opacity * state.opacity / 255;
        if (bone.picture < 0 || opacity < 0.5f) {
            continue;
        }
        const ArmaturePicture& picture = skeleton.pictures[bone.picture];
        const Size size = picture.rect.size;
        // The rightmost shift applies first and puts the picture's pivot on the bone's origin: a
        // 40 x 20 picture with pivot (0.5, 0.5) moves by (-20, -10), so the bone turns it about
        // its centre.
        const AffineTransform world = worldTransform * placed[index].transform *
                                      AffineTransform::translation(-picture.pivot.x * size.width,
                                                                   -picture.pivot.y * size.height);
        renderer->drawTexture(texture_.get(), picture.rect, world, size,
                              Color4B(state.color, static_cast<uint8_t>(std::lround(opacity))));
    }
}

void Armature::dumpProperties(mjjson::Json& node) const {
    node["armature"] = armatureName_;
    node["animation"] = animationName_;
}

}  // namespace engine
