// Pictures loaded from files, each once: found through the resource search paths and kept
// until the cache is cleared.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
  public:
    static TextureCache& getInstance();

    // Larger pictures than this cannot be drawn; they are refused before they are decoded.
    static constexpr int kMaxPictureSide = 4096;

    // The picture of that file, or nullptr (reported missing) when it cannot be found or read,
    // or is larger than kMaxPictureSide on a side. A file that failed is not tried again until
    // the cache is cleared. A picture added with addTexture is found by its key first.
    Texture* addImage(const std::string& file);
    // A picture made in memory, found by addImage(key) from now on.
    void addTexture(const std::string& key, Texture* texture);
    // Drops pictures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();

  private:
    TextureCache() = default;
    // Remembers the failure, reports the picture missing and gives nullptr.
    Texture* refuse(const std::string& path, const std::string& file);
    std::unordered_map<std::string, RefPtr<Texture>> textures_;      // by full path
    std::unordered_map<std::string, RefPtr<Texture>> madeInMemory_;  // by key
    std::unordered_set<std::string> failed_;                         // full paths
};

}  // namespace engine
