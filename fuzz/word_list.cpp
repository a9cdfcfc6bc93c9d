// The nickname filter's word list "pingbi.txt", then a check of a nickname against it.
#include "fuzz/FuzzSupport.h"
#include "profile/SensitiveWords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    fuzzsupport::writeInput("pingbi.txt", data, size);
    SensitiveWords::instance.load();
    SensitiveWords::instance.containSensitive("玩家abc\xff");
    SensitiveWords::instance.containSensitive("");
    return 0;
}
