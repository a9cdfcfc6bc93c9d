/*
 * Replaces files through a temporary sibling and clears up siblings left by killed processes. A
 * write runs in a fixed order: create, write, sync, close, rename, sync the folder, then call the
 * hook. The first error skips the rename and leads to the unlink. The cleanup recognises leftovers
 * purely by name and file type.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Loops because write may take only part of the bytes: each pass drops what was written and goes
// on with the rest. On failure errno holds the reason for the caller.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                // A write of zero bytes sets no errno, so one is supplied for the log.
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// mkstemp replaces the six X of the pattern by letters and digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// For "save.dat", the entry "save.dat.a1B2c3" matches: 8 + 7 = 15 characters, the same start, a
// dot, then six letters or digits. The length test comes first and keeps the indexing below in
// range.
bool isTemporaryOf(std::string_view entry, std::string_view fileName) {
    if (entry.size() != fileName.size() + kTemporarySuffix.size() ||
        entry.substr(0, fileName.size()) != fileName || entry[fileName.size()] != '.') {
        return false;
    }
    for (const char c : entry.substr(fileName.size() + 1)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// "save.dat" gives ".", "/save.dat" gives "/" and "/data/save.dat" gives "/data".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::function<void(const std::string&)>& fileReplacedHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::string pattern = path + std::string(kTemporarySuffix);
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        logMessage("cannot create a temporary file beside %s: %s", path.c_str(),
                   std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; give it the usual permissions of a user's file.
    ::fchmod(fd, 0644);
    int error = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        // Saved at once, since the close below may overwrite errno.
        error = errno != 0 ? errno : EIO;
    }
    // Closed even after a failed write, so the descriptor is not leaked; an earlier error is kept.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.data(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        logMessage("cannot write %s: %s", path.c_str(), std::strerror(error));
        ::unlink(temporary.data());
        return false;
    }
    syncFolder(folderOf(path));
    if (fileReplacedHook()) {
        fileReplacedHook()(path);
    }
    return true;
}

int removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    const size_t slash = path.rfind('/');
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, fileName)) {
            continue;
        }
        const std::string stale = folder + "/" + entry->d_name;
        struct stat info {};
        // lstat does not follow symbolic links, so a link with a matching name is left alone, as
        // is a folder.
        if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::unlink(stale.c_str()) == 0) {
            ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

void setFileReplacedHook(std::function<void(const std::string& path)> hook) {
    fileReplacedHook() = std::move(hook);
}

}  // namespace engine
