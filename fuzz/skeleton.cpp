// A skeletal animation's two XML files: the input is the skeleton, a NUL byte, the texture
// description.
#include "engine/armature/SkeletonData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    std::vector<std::string> texts = fuzzsupport::splitAtNul(data, size);
    texts.resize(2);
    std::string error;
    std::vector<std::string> warnings;
    if (auto skeleton = engine::parseSkeleton(texts[0], texts[1], error, warnings)) {
        for (const auto& animation : skeleton->animations) {
            skeleton->findAnimation(animation.name);
        }
    }
    return 0;
}
