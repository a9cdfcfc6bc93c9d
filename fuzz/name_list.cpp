// The computer players' name list "PlayerName.plist", read and drawn from.
#include "fuzz/FuzzSupport.h"
#include "profile/UseName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    fuzzsupport::writeInput("PlayerName.plist", data, size);
    UseName::ResetForNextRun();
    UseName::InitPlayerName();
    for (int gender : {0, 1, 2}) {
        UseName::getRandName(gender);
    }
    return 0;
}
