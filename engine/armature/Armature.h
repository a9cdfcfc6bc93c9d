// An animated node built from "Animation/NAME/skeleton.xml" and its texture description
// (FORMAT.md). Bones are drawn around the node's origin: anchor (0, 0) puts them where the
// file says.
//
// An armature whose files are missing or broken is still made (logged once): it draws nothing
// and every animation it is asked to play completes on the next frame, so a game waiting for
// the completion goes on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/SkeletonData.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature : public Node {
  public:
    using CompletionCallback =
        std::function<void(Armature* armature, const std::string& animation)>;

    static Armature* create(const std::string& name);

    const char* typeName() const override { return "Armature"; }
    void onEnter() override;

    // Starts the named animation from its first frame.
    void play(const std::string& animation);
    // Stops where it is; no completion.
    void stop();
    bool isPlaying() const { return playing_; }
    // Plays `speed` times as fast as the skeleton's frame rate (1 by default; a faster table).
    void setSpeed(float speed) { speed_ = speed; }
    const std::string& getCurrentAnimation() const { return animationName_; }
    // Runs when the animation has played its repeat count, then it rests on its last frame.
    void setCompletionCallback(CompletionCallback callback) { completion_ = std::move(callback); }
    // Shows a frame of the current animation (a still for tests and the gallery).
    void gotoFrame(float frame) { frame_ = frame; }
    float getCurrentFrame() const { return frame_; }
    const SkeletonData* getSkeleton() const { return skeleton_.get(); }

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& worldTransform,
              const DrawState& state) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    Armature() = default;

  private:
    bool init(const std::string& name);
    void complete();

    std::shared_ptr<const SkeletonData> skeleton_;
    RefPtr<Texture> texture_;
    std::string armatureName_;
    std::string animationName_;
    const AnimationData* animation_ = nullptr;
    float frame_ = 0;
    float elapsedFrames_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    bool completionDue_ = false;
    CompletionCallback completion_;
};

}  // namespace engine
