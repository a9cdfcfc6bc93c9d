// The preferences file "preferences.txt": any bytes read over the defaults, and the text the game
// writes back reads back as the same text.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "profile/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    fuzzsupport::writeInput(Preferences::kFileName, data, size);
    Preferences::reload();
    const Preferences& read = Preferences::current();
    if (read.robotStrength < 0 || read.robotStrength >= Preferences::kRobotStrengthCount ||
        (read.window && (read.window->width <= 0 || read.window->height <= 0))) {
        std::abort();
    }
    const std::string text = read.text();
    if (Preferences::parse(text, "fuzz").text() != text) {
        std::abort();
    }
    return 0;
}
