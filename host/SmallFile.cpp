/*
 * Passes the path to the engine's reader with the host's size limit.
 */
#include "host/SmallFile.h"

#include "engine/platform/RegularFile.h"

std::optional<std::string> ReadSmallFile(const std::string& path) {
    return engine::readWholeRegularFile(path, kSmallFileLimit);
}
