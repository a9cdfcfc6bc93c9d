// Reading the shipped resource files the way the game finds them: paths relative to the
// assets folder, atlases as property lists beside their PNG.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace assets_test {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Atlas {
    bool loaded = false;  // the plist parsed and named a texture that exists
    std::string texturePath;
    std::pair<int, int> declaredSize{0, 0};  // metadata "size"
    std::pair<int, int> textureSize{0, 0};   // the PNG's own header
    std::map<std::string, Rect> frames;
    std::map<std::string, std::string> badFrames;  // name -> what is wrong with it
};

std::string assetPath(const std::string& relative);
bool fileExists(const std::string& relative);
// Width and height from a PNG's header; nothing when the file is missing or not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& relative);
Atlas loadAtlas(const std::string& plistRelative);

}  // namespace assets_test
