/*
 * Reads pictures and plist atlases straight from the asset folder, so that tests can check them as
 * plain data. loadAtlas parses the plist, finds the texture beside it, takes the real size from
 * pngSize and measures the frames against it. Trouble with the atlas as a whole returns early,
 * before loaded is set; trouble with one frame is noted in badFrames and the reading goes on. No
 * state is kept between calls.
 */
#include "tests/assets/ShippedAssets.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/PropertyList.h"

namespace assets_test {

namespace {

// A file that cannot be opened gives an empty string, which pngSize turns into no value.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

uint32_t bigEndian32(const unsigned char* p) {
    // The most significant byte comes first: 0, 0, 2, 108 give 2 * 256 + 108 = 620.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// "{{x,y},{w,h}}" or "{w,h}": the integers in order of appearance.
std::vector<int> integersOf(const std::string& text) {
    std::vector<int> out;
    int value = 0;
    bool inNumber = false, negative = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            inNumber = true;
        } else {
            if (inNumber) {
                out.push_back(negative ? -value : value);
            }
            // A minus counts just when it stands right before the digits: "{{2,-3},{40,50}}" gives
            // 2, -3, 40, 50.
            negative = (c == '-');
            value = 0;
            inNumber = false;
        }
    }
    if (inNumber) {
        out.push_back(negative ? -value : value);
    }
    return out;
}

}  // namespace

std::string assetPath(const std::string& relative) {
    return std::string(MAHJONG_TEST_ASSETS) + "/" + relative;
}

bool fileExists(const std::string& relative) {
    return std::filesystem::is_regular_file(assetPath(relative));
}

std::optional<std::pair<int, int>> pngSize(const std::string& relative) {
    const std::string data = readFile(assetPath(relative));
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length test comes first so that the later reads stay inside the data: the type stands at
    // byte 12, the width at 16 and the height at 20, four bytes each, which makes 24.
    if (data.size() < 24 || data.compare(0, 8, reinterpret_cast<const char*>(signature), 8) != 0 ||
        data.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    return std::make_pair(static_cast<int>(bigEndian32(p + 16)),
                          static_cast<int>(bigEndian32(p + 20)));
}

Atlas loadAtlas(const std::string& plistRelative) {
    Atlas atlas;
    const std::string xml = readFile(assetPath(plistRelative));
    const engine::Value root = engine::parsePropertyList(xml, plistRelative);
    if (root.getType() != engine::Value::Type::Map) {
        return atlas;
    }
    const engine::ValueMap& top = root.asValueMap();
    const auto meta = top.find("metadata");
    const auto frames = top.find("frames");
    if (meta == top.end() || frames == top.end()) {
        return atlas;
    }
    const engine::ValueMap& m = meta->second.asValueMap();
    const auto texture = m.find("textureFileName");
    const auto size = m.find("size");
    if (texture == m.end() || size == m.end()) {
        return atlas;
    }
    const std::string folder = std::filesystem::path(plistRelative).parent_path().string();
    // The texture is looked for in the plist's own folder: for Image/zu/zuPng.plist that is
    // Image/zu/.
    atlas.texturePath = (folder.empty() ? "" : folder + "/") + texture->second.asString();
    const std::vector<int> declared = integersOf(size->second.asString());
    if (declared.size() == 2) {
        atlas.declaredSize = {declared[0], declared[1]};
    }
    const auto png = pngSize(atlas.texturePath);
    if (!png) {
        return atlas;
    }
    atlas.textureSize = *png;
    // Set before the frames are read, so a bad frame does not make the atlas count as not loaded.
    atlas.loaded = true;
    for (const auto& [name, value] : frames->second.asValueMap()) {
        const engine::ValueMap& f = value.asValueMap();
        const auto frame = f.find("frame");
        const auto rotated = f.find("rotated");
        const std::vector<int> r =
            frame == f.end() ? std::vector<int>{} : integersOf(frame->second.asString());
        if (r.size() != 4) {
            atlas.badFrames[name] = "no {{x,y},{w,h}} frame";
            continue;
        }
        const Rect rect{r[0], r[1], r[2], r[3]};
        // A name gets one problem at most: a rotated frame is not measured against the texture.
        if (rotated != f.end() && rotated->second.asBool()) {
            atlas.badFrames[name] = "rotated";
        } else if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
                   rect.x + rect.width > atlas.textureSize.first ||
                   rect.y + rect.height > atlas.textureSize.second) {
            atlas.badFrames[name] = "outside the texture";
        }
        atlas.frames[name] = rect;
    }
    return atlas;
}

}  // namespace assets_test
