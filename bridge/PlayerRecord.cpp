/*
 * Keeps a borrowed record pointer, null at first and freely replaceable.
 */
#include "bridge/PlayerRecord.h"

namespace {
SaveData* g_record = nullptr;
}  // namespace

void SetPlayerRecord(SaveData* record) {
    g_record = record;
}

SaveData* PlayerRecord() {
    return g_record;
}
