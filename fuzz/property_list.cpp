// Property lists (XML plist), as the engine reads atlases, name lists and settings pages.
#include <string_view>

#include "engine/platform/PropertyList.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    const engine::Value root = engine::parsePropertyList(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.plist");
    (void)root;
    return 0;
}
