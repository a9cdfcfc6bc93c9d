/*
 * Paints small pictures in memory and registers them under fixed names. A paint function gives the
 * colour of one pixel from its position and the picture's size; addFrame fills a texture with it
 * and puts that in the sprite frame cache. The digit strip is instead put together from SDL_ttf
 * glyphs on one surface and goes to the texture cache. makeGalleryArt has to run before anything
 * looks these names up.
 */
#include "engine/demo/GalleryArt.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/PaintedTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SystemFont.h"
#include "engine/render/TextureCache.h"

namespace engine::demo {

namespace {

using Paint = std::function<Color4B(int x, int y, int w, int h)>;

Texture* paintFrameTexture(int w, int h, const Paint& paint) {
    // Holds `paint` by reference, so it is good only while the caller's function object lives;
    // those made in makeGalleryArt last until their addFrame call returns.
    return paintTexture(w, h, [&paint, w, h](float x, float y) {
        return paint(static_cast<int>(x), static_cast<int>(y), w, h);
    });
}

void addFrame(const std::string& name, int w, int h, const Paint& paint) {
    Texture* texture = paintFrameTexture(w, h, paint);
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(texture, name), name);
}

Color4B scaled(const Color4B& c, float k) {
    // Only the upper end is clamped, so k must not be negative. A channel of 230 at 1.15 comes to
    // 264.5 and is held at 255.
    auto channel = [k](uint8_t v) { return static_cast<uint8_t>(std::fmin(255.0f, v * k)); };
    return Color4B(channel(c.r), channel(c.g), channel(c.b), c.a);
}

// A rounded capsule with a lighter top half, transparent outside.
Paint capsule(Color4B body) {
    return [body](int x, int y, int w, int h) {
        const float r = h / 2.0f;
        // Pulls the pixel centre onto the line joining the centres of the round ends, so d is the
        // distance from that line. At 180 x 64 the line runs from x = 32 to 148; pixel (0, 32) has
        // d of about 31.5, past 29, and lands in the dark rim.
        const float cx = std::fmin(std::fmax(x + 0.5f, r), w - r);
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - r);
        if (d > r) {
            return Color4B(0, 0, 0, 0);
        }
        return d > r - 3 ? scaled(body, 0.6f) : scaled(body, y < h / 2 ? 1.15f : 0.95f);
    };
}

void addDigitStrip() {
    constexpr int kGlyphW = 20, kGlyphH = 30;
    SDL_Surface* strip =
        SDL_CreateRGBSurfaceWithFormat(0, kGlyphW * 10, kGlyphH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(strip, nullptr, SDL_MapRGBA(strip->format, 0, 0, 0, 0));
    // Without a font the strip stays transparent but is still registered below.
    if (TTF_Font* font = systemFont(28)) {
        for (int digit = 0; digit < 10; ++digit) {
            const char text[2] = {static_cast<char>('0' + digit), 0};
            SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 200, 60, 255});
            if (glyph) {
                // Centres the glyph in its cell: a 14-pixel-wide "3" starts at 60 + 3 = 63. A
                // glyph wider than the cell would spill into its neighbours.
                SDL_Rect at{digit * kGlyphW + (kGlyphW - glyph->w) / 2, (kGlyphH - glyph->h) / 2,
                            glyph->w, glyph->h};
                SDL_BlitSurface(glyph, nullptr, strip, &at);
                SDL_FreeSurface(glyph);
            }
        }
    }
    TextureCache::getInstance().addTexture("gallery_digits.png", Texture::createWithSurface(strip));
}

}  // namespace

void makeGalleryArt() {
    addFrame("gallery_btn_green.png", 180, 64, capsule(Color4B(60, 170, 80, 255)));
    addFrame("gallery_btn_green_pressed.png", 180, 64, capsule(Color4B(45, 130, 60, 255)));
    addFrame("gallery_btn_grey.png", 180, 64, capsule(Color4B(140, 140, 140, 255)));
    addFrame("gallery_btn_blue.png", 180, 64, capsule(Color4B(60, 110, 200, 255)));
    // A wooden frame with parchment inside; 20-pixel caps.
    addFrame("gallery_panel.png", 60, 60, [](int x, int y, int w, int h) {
        // Distance to the nearest side, 0 on the outermost pixels. Both border bands end at 16,
        // within the caps, so stretching the middle leaves them unchanged.
        const int edge = std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
        if (edge < 3) {
            return Color4B(90, 50, 20, 255);
        }
        if (edge < 16) {
            return Color4B(150, 95, 45, 255);
        }
        return Color4B(245, 230, 190, 255);
    });
    addFrame("gallery_track.png", 240, 16, capsule(Color4B(70, 60, 50, 255)));
    addFrame("gallery_fill.png", 240, 16, capsule(Color4B(230, 170, 40, 255)));
    addFrame("gallery_thumb.png", 30, 30, [](int x, int y, int w, int) {
        const float d = std::hypot(x + 0.5f - w / 2.0f, y + 0.5f - w / 2.0f);
        return d > w / 2.0f       ? Color4B(0, 0, 0, 0)
               : d > w / 2.0f - 3 ? Color4B(120, 80, 20, 255)
                                  : Color4B(250, 240, 220, 255);
    });
    addFrame("gallery_square.png", 60, 60, [](int x, int y, int, int) {
        return x < 30 ? (y < 30 ? Color4B(220, 60, 60, 255) : Color4B(60, 60, 220, 255))
                      : (y < 30 ? Color4B(60, 200, 60, 255) : Color4B(240, 220, 60, 255));
    });
    addFrame("gallery_tile.png", 40, 56, [](int x, int y, int w, int h) {
        const int edge = std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
        return edge < 2 ? Color4B(40, 110, 60, 255) : Color4B(250, 248, 235, 255);
    });
    addDigitStrip();
}

}  // namespace engine::demo
