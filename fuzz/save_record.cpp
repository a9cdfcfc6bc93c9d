// The player record "sav.sav": any bytes load, repair into range and write back as 144 bytes.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "shell/SaveData.h"
#include "shell/SaveRecordLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    const std::string path = fuzzsupport::writeInput("sav.sav", data, size);
    SaveData record;
    if (!record.load(path)) {
        std::abort();  // any regular file is a record
    }
    record.fixIllegalData();
    if (record.m_coins < 0 || record.m_gender > 1 || record.m_musicVolume > 100 ||
        record.name().size() >= SaveData::kNameSize) {
        std::abort();
    }
    if (encodeSaveRecord(record).size() != SaveData::kFileSize) {
        std::abort();
    }
    return 0;
}
