// Pictures loaded from files, each once: found through the resource search paths and kept
// until the cache is cleared.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
  public:
    static TextureCache& getInstance();

    // The picture of that file, or nullptr (reported missing) when it cannot be found or read.
    Texture* addImage(const std::string& file);
    // Drops pictures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();

  private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture>> textures_;  // by full path
};

}  // namespace engine
