/*
 * Fills a 32-bit ARGB surface by asking the paint function for each pixel at its centre (the first
 * at 0.5, 0.5), then turns it into a texture.
 */
#include "engine/render/PaintedTexture.h"

#include <SDL.h>

#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

Texture* paintTexture(int width, int height, const PixelPaint& paint) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        // Rows lie pitch bytes apart, possibly more than width * 4, so the offset is taken in
        // bytes.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const Color4B c = paint(x + 0.5f, y + 0.5f);
            row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    }
    return Texture::createWithSurface(surface);
}

}  // namespace engine
