// A picture in memory. The pixels stay in an SDL surface so the texture can be made (again)
// for whichever renderer draws it: tests and headless runs open and close renderers freely.
#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

class Texture : public Ref {
  public:
    // Takes the surface (freed with the texture); nullptr for a null surface.
    static Texture* createWithSurface(SDL_Surface* surface);
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const {
        return Size(static_cast<float>(width_), static_cast<float>(height_));
    }
    const SDL_Surface* surface() const { return surface_; }

    // The renderer's copy, made on first use; nullptr when the renderer refuses it.
    SDL_Texture* textureFor(Renderer& renderer);
    // Sets the colour and alpha the renderer multiplies in, skipping calls that change nothing.
    void setModulation(const Color4B& tint);

  private:
    explicit Texture(SDL_Surface* surface);

    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    SDL_Texture* texture_ = nullptr;
    uint64_t rendererId_ = 0;
    Color4B modulation_;
};

}  // namespace engine
