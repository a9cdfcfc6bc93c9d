// One frame of the headless software renderer at 960 x 540: 300 tile sprites (a third of them
// scaled or rotated, the rest drawn at their own size as the table draws most tiles) and 40
// labels, over a full-screen background.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kTileW = 63, kTileH = 93;
constexpr int kSprites = 300;
constexpr int kLabels = 40;

// An atlas of 16 tile faces with transparent rounded corners, like the game's tile sheets.
void makeTileFrames() {
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, 16 * (kTileW + 2), kTileH, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kTileH; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sheet->pixels) + y * sheet->pitch);
        for (int x = 0; x < sheet->w; ++x) {
            const int face = x / (kTileW + 2), u = x % (kTileW + 2);
            const bool corner = (u < 4 || u >= kTileW - 4) && (y < 4 || y >= kTileH - 4);
            const bool inside = u < kTileW && !corner;
            row[x] = inside ? SDL_MapRGBA(sheet->format, 240, 235 - face * 5, 220, 255) : 0;
        }
    }
    Texture* texture = Texture::createWithSurface(sheet);
    for (int face = 0; face < 16; ++face) {
        const std::string name = "tile" + std::to_string(face);
        SpriteFrameCache::getInstance().addSpriteFrame(
            SpriteFrame::create(
                texture, Rect(static_cast<float>(face * (kTileW + 2)), 0, kTileW, kTileH), name),
            name);
    }
}

Scene* buildTable() {
    makeTileFrames();
    SDL_Surface* felt = SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(felt, nullptr, SDL_MapRGBA(felt->format, 30, 90, 60, 255));
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(Texture::createWithSurface(felt));
    background->setPosition(480, 270);
    scene->addChild(background);
    for (int i = 0; i < kSprites; ++i) {
        Sprite* tile = Sprite::createWithSpriteFrameName("tile" + std::to_string(i % 16));
        tile->setPosition(static_cast<float>(40 + (i * 37) % 880),
                          static_cast<float>(50 + (i * 53) % 440));
        // Every third tile: half of those smaller (discards, melds), half turned across (the
        // side players' tiles), some of them also smaller.
        if (i % 3 == 1 && (i / 3) % 2 == 0) {
            tile->setScale(0.7f);
        } else if (i % 3 == 1) {
            tile->setRotation(90);
            tile->setScale((i / 3) % 4 == 1 ? 0.6f : 1.0f);
        }
        scene->addChild(tile);
    }
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::createWithSystemFont(
            "玩家" + std::to_string(i) + " 金币 " + std::to_string(i * 1234), "", 20);
        label->setPosition(static_cast<float>(100 + (i % 5) * 180),
                           static_cast<float>(30 + (i / 5) * 64));
        scene->addChild(label);
    }
    return scene;
}

void BM_SoftwareFrame300Sprites40Labels(benchmark::State& state) {
    std::unique_ptr<Renderer> renderer = Renderer::createHeadless(960, 540);
    RefPtr<Scene> scene = buildTable();
    AutoreleasePool::drain();
    renderer->drawFrame(scene.get());  // textures are made on the first frame, as in the game
    SDL_RenderFlush(renderer->sdl());
    for (auto _ : state) {
        renderer->drawFrame(scene.get());
        // Drawing calls may be queued; the frame is done when the queue has run.
        SDL_RenderFlush(renderer->sdl());
    }
    const Renderer::Stats& stats = renderer->stats();
    state.counters["blits"] = stats.blits;
    state.counters["stretches"] = stats.stretches;
    state.counters["geometry"] = stats.geometry;
    scene = nullptr;
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
}
BENCHMARK(BM_SoftwareFrame300Sprites40Labels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
