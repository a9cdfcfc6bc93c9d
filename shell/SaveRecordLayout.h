// The byte layout of "sav.sav": every field little-endian at its fixed, unaligned offset.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/SaveData.h"

using SaveRecordBytes = std::array<uint8_t, SaveData::kFileSize>;

SaveRecordBytes encodeSaveRecord(const SaveData& record);

// Takes every value (each counter of an array on its own) that lies wholly inside bytes,
// which may be shorter or longer than the record; every other value keeps what it held.
void decodeSaveRecord(std::string_view bytes, SaveData& record);
