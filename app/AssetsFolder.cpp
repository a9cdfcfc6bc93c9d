/*
 * Lists the places where the assets may be, in order of preference, and picks the first that holds
 * an "Image" folder. The folder of the running executable, worked out separately, anchors the
 * candidates beside it; when it is empty those are left out.
 */
#include "app/AssetsFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> AssetsFolderCandidates(const std::string& given,
                                                const std::string& executableDir) {
    if (!given.empty()) {
        // A wrong given folder finds nothing instead of quietly falling back to another copy.
        return {given};
    }
    std::vector<std::string> candidates;
    if (!executableDir.empty()) {
        candidates.push_back((fs::path(executableDir) / "assets").string());
#ifdef MAHJONG_EXE_TO_ASSETS
        // An installed copy moved or installed under another prefix (DESTDIR, a package)
        // keeps its assets beside the binary folder: <prefix>/share/... next to <prefix>/bin.
        candidates.push_back(
            (fs::path(executableDir) / MAHJONG_EXE_TO_ASSETS).lexically_normal().string());
#endif
    }
#ifdef MAHJONG_INSTALLED_ASSETS
    candidates.push_back(MAHJONG_INSTALLED_ASSETS);
#endif
#ifdef MAHJONG_SOURCE_ASSETS
    candidates.push_back(MAHJONG_SOURCE_ASSETS);
#endif
    return candidates;
}

std::string FindAssetsFolder(const std::string& given, const std::string& executableDir) {
    for (const std::string& candidate : AssetsFolderCandidates(given, executableDir)) {
        std::error_code error;
        // With an error_code this returns false rather than throwing, so an unreadable candidate
        // is simply passed over.
        if (fs::is_directory(fs::path(candidate) / "Image", error)) {
            return candidate;
        }
    }
    return "";
}

std::string ExecutableDir(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    // Without a readable /proc, argv0 is resolved against the current directory.
    if (error && argv0) {
        self = fs::absolute(argv0, error);
    }
    if (error || self.empty()) {
        return "";
    }
    return self.parent_path().string();
}
