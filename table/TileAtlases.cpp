/*
 * Puts the table's three atlases into the engine's shared frame cache, where sprites find their
 * pictures by name.
 */
#include "table/TileAtlases.h"

#include "engine/render/SpriteFrameCache.h"

void loadTableAtlases() {
    auto& cache = engine::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile("Image/MahjongTiles.plist");
    cache.addSpriteFramesWithFile("Image/Playing.plist");
    cache.addSpriteFramesWithFile("Image/Common.plist");
}
