// The game settings file: page addresses, the service phone number and the title.
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "profile/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    GameSettings settings;
    settings.apply(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
