#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Texture* Texture::createWithSurface(SDL_Surface* surface) {
    if (!surface) {
        return nullptr;
    }
    // One pixel format throughout: the software renderer then copies rows without converting.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) {
        logMessage("render: cannot convert a picture (%s)", SDL_GetError());
        return nullptr;
    }
    return static_cast<Texture*>((new Texture(converted))->autorelease());
}

Texture::Texture(SDL_Surface* surface)
    : surface_(surface), width_(surface->w), height_(surface->h) {}

Texture::~Texture() {
    // A texture of a renderer that is gone was freed with it.
    Renderer* current = Renderer::current();
    if (texture_ && current && current->id() == rendererId_) {
        SDL_DestroyTexture(texture_);
    }
    SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::textureFor(Renderer& renderer) {
    if (texture_ && rendererId_ == renderer.id()) {
        return texture_;
    }
    texture_ = SDL_CreateTextureFromSurface(renderer.sdl(), surface_);
    rendererId_ = renderer.id();
    if (!texture_) {
        logMessage("render: cannot make a texture (%s)", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // Filtering smooths scaled pictures on a GPU; the software renderer's filtered stretch
    // costs several times a plain one, so it samples the nearest pixel.
    SDL_SetTextureScaleMode(texture_,
                            renderer.isSoftware() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    modulation_ = Color4B::WHITE;
    return texture_;
}

void Texture::setModulation(const Color4B& tint) {
    if (!texture_ || tint == modulation_) {
        return;
    }
    if (tint.r != modulation_.r || tint.g != modulation_.g || tint.b != modulation_.b) {
        SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
    }
    if (tint.a != modulation_.a) {
        SDL_SetTextureAlphaMod(texture_, tint.a);
    }
    modulation_ = tint;
}

}  // namespace engine
