/*
 * Sets up process-wide state on first use, through function-local statics, so a harness can call
 * in at every input at no further cost. writeInput goes through scratch, so the first file written
 * also creates the folder and points the engine's FileUtils at it.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/WriteLog.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace fuzzsupport {

void quiet() {
    static const bool done = [] {
        mjlog::SetEnabled(false);
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)done;
}

const std::string& scratch() {
    // Never destroyed, so that the clean-up at exit still finds the name.
    static const std::string* folder = [] {
        // In memory where there is a tmpfs: a file rewritten at every input must not wait for
        // the disk.
        const bool shm = ::access("/dev/shm", W_OK) == 0;
        // A writable string, because mkdtemp replaces the six X's in place; made points into it
        // and is copied before it goes.
        std::string pattern = shm ? "/dev/shm/mahjong-fuzz-XXXXXX" : "/tmp/mahjong-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) {
            std::abort();
        }
        const auto* path = new std::string(std::string(made) + "/");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratch(), ignored);
        });
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(*path);
        files.setSearchPaths({});
        files.setWritablePath(*path);
        return path;
    }();
    return *folder;
}

std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = scratch() + name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

std::vector<std::string> splitAtNul(const uint8_t* data, size_t size) {
    // Starts with one empty word, so empty input gives one word, not none. The bytes a, NUL, NUL,
    // b give "a", "" and "b".
    std::vector<std::string> words(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[i]);
        }
    }
    return words;
}

}  // namespace fuzzsupport
