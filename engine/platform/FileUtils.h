// Where the game's files are: the resource root with its search paths (read-only assets)
// and the writable directory (the player record and anything else the game keeps).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Value.h"

namespace engine {

class FileUtils {
  public:
    static FileUtils& getInstance();

    // The resource root (the assets folder). Relative search paths are taken below it.
    // It starts as $MAHJONG_ASSETS when that is set, else "assets" below the working directory.
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const;

    void setSearchPaths(const std::vector<std::string>& paths);  // e.g. {"Image/Number", "Image"}
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const;

    // Finds a file: each search path in order, then the resource root itself. An absolute
    // name that exists is returned as it is. "" when not found.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Larger resource files than this are none of ours and are not read.
    static constexpr size_t kDataFileLimit = 64 * 1024 * 1024;

    // The whole file as bytes; std::nullopt when it is no regular file, cannot be read or is
    // larger than kDataFileLimit.
    std::optional<std::string> getDataFromFile(const std::string& name) const;

    // Property lists (XML plist: dict, array, string, integer, real, true, false) read with
    // pugixml. A missing or malformed file logs one clear line and gives an empty result.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;

    // Writable directory with a trailing '/', created when missing:
    // $MAHJONG_DATA_DIR, else $XDG_DATA_HOME/sichuan-mahjong, else ~/.local/share/sichuan-mahjong.
    std::string getWritablePath() const;
    // --data-dir and tests; an empty path goes back to the environment's choice.
    void setWritablePath(const std::string& path);

  private:
    FileUtils();

    // The property list's root value, or a null Value after logging why there is none.
    Value readPropertyList(const std::string& name) const;

    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

}  // namespace engine
