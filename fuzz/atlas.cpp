// A sprite-frame atlas: the plist is the input, beside a small real picture it may name.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "fuzz/FuzzSupport.h"

namespace {

void writePicture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface || IMG_SavePNG(surface, (fuzzsupport::scratch() + "a.png").c_str()) != 0) {
        std::abort();
    }
    SDL_FreeSurface(surface);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    static const bool pictured = (writePicture(), true);
    (void)pictured;
    fuzzsupport::writeInput("atlas.plist", data, size);
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.removeSpriteFrames();
    frames.addSpriteFramesWithFile("atlas.plist");
    frames.getSpriteFrameByName("a");
    frames.removeSpriteFrames();
    // No frame loop runs here to drain what create() handed to the pool.
    engine::AutoreleasePool::drain();
    return 0;
}
