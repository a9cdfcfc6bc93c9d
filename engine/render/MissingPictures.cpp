/*
 * Collects reported names in one set shared by the process, for later inspection, and passes each
 * report to logOnce.
 */
#include "engine/render/MissingPictures.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

std::set<std::string>& missing() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

void reportMissingPicture(const std::string& what, const std::string& name) {
    // The set keeps the name alone, while the log key also includes what.
    missing().insert(name);
    logOnce("missing " + what + ":" + name, "render: missing %s \"%s\"", what.c_str(),
            name.c_str());
}

const std::set<std::string>& missingPictures() {
    return missing();
}

void clearMissingPictures() {
    missing().clear();
}

}  // namespace engine
