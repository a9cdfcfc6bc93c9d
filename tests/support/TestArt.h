// Pictures made by the tests themselves, and pixel checks on what a headless renderer drew.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/base/Color.h"

namespace testart {

// A picture whose every pixel comes from `paint(x, y)` (x right, y down, as in the file).
inline SDL_Surface* makeSurface(int w, int h,
                                const std::function<engine::Color4B(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = paint(x, y);
            row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    }
    return s;
}

inline void writePng(const std::string& path, int w, int h,
                     const std::function<engine::Color4B(int, int)>& paint) {
    SDL_Surface* s = makeSurface(w, h, paint);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

inline engine::Color4B solid(const engine::Color4B& c, int, int) {
    return c;
}

constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};

// The colour at a point of the frame given in design units (origin bottom left, y up) when one
// design unit is one pixel.
inline engine::Color4B pixelAt(SDL_Surface* frame, int x, int yUp) {
    const int y = frame->h - 1 - yUp;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame->pixels) +
                                                        y * frame->pitch);
    uint8_t r, g, b, a;
    SDL_GetRGBA(row[x], frame->format, &r, &g, &b, &a);
    return {r, g, b, 255};
}

inline bool near(const engine::Color4B& a, const engine::Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(const engine::Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// An expected colour at a design point of a rendered frame.
struct Probe {
    int x;
    int y;
    engine::Color4B expected;
};

inline void expectPixels(SDL_Surface* frame, std::initializer_list<Probe> probes,
                         int tolerance = 8) {
    ASSERT_NE(frame, nullptr);
    for (const Probe& p : probes) {
        const engine::Color4B got = pixelAt(frame, p.x, p.y);
        EXPECT_TRUE(near(got, p.expected, tolerance))
            << "at (" << p.x << "," << p.y << ") got " << describe(got) << " expected "
            << describe(p.expected);
    }
}

}  // namespace testart
