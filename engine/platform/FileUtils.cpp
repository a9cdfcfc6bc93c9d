/*
 * Resolves asset names to paths, reads whole files and property lists from them, and picks the
 * writable directory. Loading goes through fullPathForFilename, then the size-limited read, then
 * the parser, and a failure at any step surfaces as an empty result instead of an exception raised
 * here. Directories are joined by plain concatenation, which relies on withTrailingSlash having
 * been applied.
 */
#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty path stays empty; adding a slash would turn it into the filesystem root.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// An unset variable and one set to nothing look the same to callers: both give "".
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// With the error_code overload a missing or inaccessible path yields false instead of throwing.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A search path is relative to the resource root unless it is absolute.
std::string searchDirectory(const std::string& root, const std::string& searchPath) {
    if (!searchPath.empty() && searchPath.front() == '/') {
        return withTrailingSlash(searchPath);
    }
    // With root "assets/" and search path "Image/Number" this gives "assets/Image/Number/"; an
    // empty search path gives the root itself.
    return root + withTrailingSlash(searchPath);
}

std::string defaultWritablePath() {
    if (std::string dir = environment("MAHJONG_DATA_DIR"); !dir.empty()) {
        // Used as it stands, whereas the two fallbacks below append the game's own folder.
        return dir;
    }
    if (std::string dir = environment("XDG_DATA_HOME"); !dir.empty()) {
        return withTrailingSlash(dir) + "sichuan-mahjong";
    }
    // Without a home there is nowhere sensible; the working directory at least works.
    std::string home = environment("HOME");
    return home.empty() ? std::string("./sichuan-mahjong")
                        : withTrailingSlash(home) + ".local/share/sichuan-mahjong";
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

// Runs at the first getInstance(), so a later change to this variable has no effect;
// setResourceRoot must be used instead.
FileUtils::FileUtils() {
    const std::string assets = environment("MAHJONG_ASSETS");
    setResourceRoot(assets.empty() ? std::string("assets") : assets);
}

void FileUtils::setResourceRoot(const std::string& root) {
    m_resourceRoot = withTrailingSlash(root);
}

const std::string& FileUtils::getResourceRoot() const {
    return m_resourceRoot;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths = paths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    m_searchPaths.insert(front ? m_searchPaths.begin() : m_searchPaths.end(), path);
}

const std::vector<std::string>& FileUtils::getSearchPaths() const {
    return m_searchPaths;
}

// The first match wins, so a file in an earlier search path hides one of the same name further on.
// Nothing is cached: every call checks the disk again.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return std::string();
    }
    // Absolute names skip the search paths altogether.
    if (name.front() == '/') {
        return isRegularFile(name) ? name : std::string();
    }
    for (const std::string& searchPath : m_searchPaths) {
        std::string candidate = searchDirectory(m_resourceRoot, searchPath) + name;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    std::string candidate = m_resourceRoot + name;
    return isRegularFile(candidate) ? candidate : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return std::nullopt;
    }
    FileRead read = readRegularFile(path, kDataFileLimit);
    // Tested before ok() so that an oversized file gets its own message; other read failures
    // return quietly from here.
    if (read.moreThanLimit) {
        logMessage("%s is larger than %zu bytes; not read", path.c_str(), kDataFileLimit);
        return std::nullopt;
    }
    if (!read.ok()) {
        return std::nullopt;
    }
    // Without the move, returning a member of a local would copy the whole file.
    return std::move(read.bytes);
}

Value FileUtils::readPropertyList(const std::string& name) const {
    const std::optional<std::string> data = getDataFromFile(name);
    if (!data) {
        logMessage("property list %s not found or unreadable", name.c_str());
        return Value();
    }
    return parsePropertyList(*data, name);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    const Value root = readPropertyList(name);
    // The check only adds a message; the return below runs either way. A null root is exempt
    // because readPropertyList deals with reporting it.
    if (!root.isNull() && root.getType() != Value::Type::Map) {
        logMessage("property list %s does not hold a dictionary", name.c_str());
    }
    return root.asValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    const Value root = readPropertyList(name);
    if (!root.isNull() && root.getType() != Value::Type::Vector) {
        logMessage("property list %s does not hold an array", name.c_str());
    }
    return root.asValueVector();
}

std::string FileUtils::getWritablePath() const {
    // With no path set, the environment is consulted on every call, unlike the resource root.
    const std::string path =
        withTrailingSlash(m_writablePath.empty() ? defaultWritablePath() : m_writablePath);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        // Failure does not stop the return: callers get the path anyway and must handle their own
        // file errors. The key includes the path, so another directory that fails is logged
        // separately.
        logOnce("writable:" + path, "cannot create the writable directory %s: %s", path.c_str(),
                error.message().c_str());
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    m_writablePath = path;
}

}  // namespace engine
