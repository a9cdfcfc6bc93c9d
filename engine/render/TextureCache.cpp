#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    auto made = madeInMemory_.find(file);
    if (made != madeInMemory_.end()) {
        return made->second.get();
    }
    const std::string path =
        file.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        reportMissingPicture("picture", file);
        return nullptr;
    }
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second.get();
    }
    Texture* texture = Texture::createWithSurface(IMG_Load(path.c_str()));
    if (!texture) {
        logOnce("unreadable:" + path, "render: cannot read the picture %s (%s)", path.c_str(),
                IMG_GetError());
        reportMissingPicture("picture", file);
        return nullptr;
    }
    textures_[path] = texture;
    return texture;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (texture) {
        madeInMemory_[key] = texture;
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    madeInMemory_.clear();
}

}  // namespace engine
