/*
 * Loads atlas descriptions and keeps their frames by name for all sprites. An atlas goes from file
 * name to absolute path, then to its picture, and then each frame rectangle is checked against
 * that picture before it is stored. A bad frame is logged and skipped while the rest still load.
 * One table of names serves all atlases, so names have to be unique across them.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// "{{x,y},{w,h}}", spaces allowed, nothing after it.
bool parseRect(const std::string& text, Rect& rect) {
    float x = 0, y = 0, w = 0, h = 0;
    // Four numbers can be read even when the closing braces are missing, so the count alone proves
    // little. The end position is written after both braces: for "{{2,2},{30,40}}" it is 15, the
    // text's length. A missing brace leaves -1, and trailing text makes the length differ.
    int end = -1;
    if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } } %n", &x, &y, &w, &h, &end) != 4 ||
        end != static_cast<int>(text.size())) {
        return false;
    }
    rect = Rect(x, y, w, h);
    return true;
}

// A frame may touch the far edge: x 100 with width 28 fits a texture 128 wide.
bool fitsIn(const Rect& r, const Texture& texture) {
    return r.origin.x >= 0 && r.origin.y >= 0 && r.size.width > 0 && r.size.height > 0 &&
           r.getMaxX() <= texture.getPixelsWide() && r.getMaxY() <= texture.getPixelsHigh();
}

// The atlas names its picture relative to its own folder, and nowhere else.
bool isPlainRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    // Whole path parts are compared, so "a..b.png" passes and "x/../y.png" is refused.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    const std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    // Absolute paths are the keys, so the answer does not depend on which search name found the
    // file.
    return !path.empty() && loadedAtlases_.count(std::filesystem::absolute(path).string()) > 0;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string found = FileUtils::getInstance().fullPathForFilename(plist);
    if (found.empty()) {
        reportMissingPicture("atlas", plist);
        return false;
    }
    const std::filesystem::path path = std::filesystem::absolute(found);
    if (loadedAtlases_.count(path.string())) {
        return true;
    }
    const ValueMap root = FileUtils::getInstance().getValueMapFromFile(path.string());
    auto metadata = root.find("metadata");
    auto frames = root.find("frames");
    if (metadata == root.end() || frames == root.end()) {
        logMessage("render: atlas %s has no frames or metadata", plist.c_str());
        return false;
    }
    const ValueMap& meta = metadata->second.asValueMap();
    auto textureName = meta.find("textureFileName");
    // A missing entry becomes an empty name, which the check below refuses.
    const std::string pictureName =
        textureName == meta.end() ? std::string() : textureName->second.asString();
    if (!isPlainRelativeName(pictureName)) {
        logMessage("render: atlas %s names no usable picture", plist.c_str());
        return false;
    }
    // The texture is needed before the frames because fitsIn() measures against its size.
    Texture* texture =
        TextureCache::getInstance().addImage((path.parent_path() / pictureName).string());
    if (!texture) {
        return false;
    }
    for (const auto& [name, value] : frames->second.asValueMap()) {
        const ValueMap& entry = value.asValueMap();
        auto rotated = entry.find("rotated");
        // A SpriteFrame holds an upright rectangle and no turn, so a rotated frame would be drawn
        // lying on its side.
        if (rotated != entry.end() && rotated->second.asBool()) {
            logMessage("render: atlas %s: rotated frame \"%s\" refused", plist.c_str(),
                       name.c_str());
            continue;
        }
        auto frameText = entry.find("frame");
        Rect rect;
        if (frameText == entry.end() || !parseRect(frameText->second.asString(), rect) ||
            !fitsIn(rect, *texture)) {
            logMessage("render: atlas %s: frame \"%s\" has no valid rectangle", plist.c_str(),
                       name.c_str());
            continue;
        }
        addSpriteFrame(SpriteFrame::create(texture, rect, name), name);
    }
    // Marked after the frames are in. A load that failed earlier is not marked and is tried again
    // on the next call.
    loadedAtlases_.insert(path.string());
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        return;
    }
    // emplace() leaves an existing entry alone, so frames already handed out under this name stay
    // the ones found.
    if (!frames_.emplace(name, frame).second) {
        logMessage("render: sprite frame \"%s\" is defined twice; the first stays", name.c_str());
    }
}

// An unknown name gives null without a report; findSpriteFrame() adds the report.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

// Both are cleared together: an atlas still marked as loaded would return early from
// addSpriteFramesWithFile() and its frames would stay missing. Sprites keep the frames they
// already hold.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedAtlases_.clear();
}

}  // namespace engine
