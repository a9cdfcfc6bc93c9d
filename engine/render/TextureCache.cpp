/*
 * Turns a file name into a shared texture, so that repeated requests skip the decoding. A request
 * is looked up among the pictures made in memory, then resolved to a full path and checked against
 * loaded and failed files before any reading starts. Reading means a size check on the PNG header,
 * decoding, a second size check and making the texture; a failure in any of the last three, or an
 * excessive header size, is remembered by path.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/MissingPictures.h"

namespace engine {
namespace {

// Bytes 00 00 03 C0 give 960. The cast keeps bytes from 0x80 up from being sign-extended where
// char is signed; the caller ensures four bytes exist at the offset.
uint32_t bigEndian32(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

// The size a PNG file claims in its header, read without decoding anything; false for a file
// that is no PNG (SDL_image decodes those, and their size is checked afterwards).
bool pngHeaderSize(const std::string& path, uint32_t& width, uint32_t& height) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    const FileRead header = readRegularFile(path, 24);
    // A PNG opens with 8 signature bytes, a 4-byte chunk length and the name IHDR, which puts the
    // width at byte 16 and the height at byte 20.
    if (!header.ok() || header.bytes.size() < 24 ||
        std::string_view(header.bytes).substr(0, 8) != kSignature ||
        header.bytes.compare(12, 4, "IHDR") != 0) {
        return false;
    }
    width = bigEndian32(header.bytes, 16);
    height = bigEndian32(header.bytes, 20);
    return true;
}

// The limit itself passes: 4096 x 4096 is accepted, 4097 x 1 is not.
bool tooLarge(uint64_t width, uint64_t height) {
    return width > TextureCache::kMaxPictureSide || height > TextureCache::kMaxPictureSide;
}

}  // namespace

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
    // Not entered in failed_, so a name that was not found is searched for again on the next call.
    if (path.empty()) {
        reportMissingPicture("picture", file);
        return nullptr;
    }
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second.get();
    }
    if (failed_.count(path) != 0) {
        return nullptr;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    if (pngHeaderSize(path, width, height) && tooLarge(width, height)) {
        logMessage("render: the picture %s claims %u x %u pixels, more than can be drawn",
                   path.c_str(), width, height);
        return refuse(path, file);
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        logMessage("render: cannot read the picture %s (%s)", path.c_str(), IMG_GetError());
        return refuse(path, file);
    }
    if (tooLarge(surface->w, surface->h)) {
        logMessage("render: the picture %s has %d x %d pixels, more than can be drawn",
                   path.c_str(), surface->w, surface->h);
        SDL_FreeSurface(surface);
        return refuse(path, file);
    }
    // Takes over the surface even when it fails, so the error path below must not free it.
    Texture* texture = Texture::createWithSurface(surface);
    if (!texture) {
        logMessage("render: cannot make a texture of %s", path.c_str());
        return refuse(path, file);
    }
    textures_[path] = texture;
    return texture;
}

Texture* TextureCache::refuse(const std::string& path, const std::string& file) {
    failed_.insert(path);
    reportMissingPicture("picture", file);
    return nullptr;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference. Pictures in madeInMemory_ stay, whether or
        // not anything else holds them.
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    // A null texture leaves an earlier entry under the key in place.
    if (texture) {
        madeInMemory_[key] = texture;
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    madeInMemory_.clear();
    failed_.clear();
}

}  // namespace engine
