// Tile codes and the sorted tile lists every hand is made of.
#include <cstdio>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"

uint8_t CGameLogical::GetCardType(uint8_t nCard) {
    if (nCard < MAX_CARD_CODE) {
        return nCard / 9;
    }
    WriteLog("nCard wrong in GetCardType");
    WriteLog("nCard == %d", nCard);
    return INVALID_BYTE;
}

int CGameLogical::GetCardValue(uint8_t nCard) {
    if (nCard >= MAX_CARD_CODE) {
        return -1;
    }
    const int value = (nCard + 1) % 9;
    return value == 0 ? 9 : value;
}

namespace {
thread_local uint64_t t_tileTextsMade = 0;
}

uint64_t CGameLogical::TileTextsMade() {
    return t_tileTextsMade;
}

const char* CGameLogical::GetCard(uint8_t nCard) {
    // Several engines may log on several threads; each thread has its own text.
    thread_local char text[32];
    ++t_tileTextsMade;
    if (nCard < MAX_CARD_CODE) {
        std::snprintf(text, sizeof text, "(%d%s)", GetCardValue(nCard), cTypeName[nCard / 9]);
    } else {
        std::snprintf(text, sizeof text, "(%d?)", nCard);
    }
    return text;
}

bool CGameLogical::IsYaoJiu(uint8_t nCard) {
    if (nCard >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在IsYaoJiu");
        return false;
    }
    const int value = GetCardValue(nCard);
    return value == 1 || value == 9;
}

bool CGameLogical::IsYaoQi(uint8_t nCard) {
    if (nCard >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在IsYaoJiu");
        return false;
    }
    const int value = GetCardValue(nCard);
    return value == 1 || value == 7;
}

bool CGameLogical::Is456(uint8_t nCard) {
    if (nCard >= MAX_CARD_CODE) {
        WriteLog("错误的牌类型，发生在Is456()");
        return false;
    }
    const int value = GetCardValue(nCard);
    return value >= 4 && value <= 6;
}

bool CGameLogical::Is258(uint8_t nCard) {
    const int rest = (nCard + 1) % 9;
    return nCard < MAX_CARD_CODE && (rest == 2 || rest == 5 || rest == 8);
}

// Lists are sorted: an insertion shifts the greater tiles up while it looks for its place, a
// deletion finds the first copy and shifts the rest down. The few bytes move in place rather
// than through a call to memmove.
int CGameLogical::ListInsert(uint8_t* list, uint8_t tile) {
    const int count = list[0];
    if (count >= LIST_MAX_TILES) {
        WriteLog("list full, tile %d not inserted", tile);
        return 0;
    }
    int position = count + 1;
    while (position > 1 && list[position - 1] > tile) {
        list[position] = list[position - 1];
        --position;
    }
    list[position] = tile;
    list[0] = static_cast<uint8_t>(count + 1);
    return position;
}

bool CGameLogical::ListDelete(uint8_t* list, uint8_t tile) {
    const int count = list[0];
    if (count == 0) {
        WriteLog("buffer len cant be 0");
        return false;
    }
    if (count > LIST_MAX_TILES) {
        WriteLog("list count %d out of range, tile %d not deleted", count, tile);
        return false;
    }
    int i = 1;
    while (i <= count && list[i] != tile) {
        ++i;
    }
    if (i > count) {
        WriteLog("Cant fine the card when delete card\n");
        return false;
    }
    for (; i < count; ++i) {
        list[i] = list[i + 1];
    }
    list[count] = INVALID_BYTE;
    list[0] = static_cast<uint8_t>(count - 1);
    return true;
}

int CGameLogical::ListFind(const uint8_t* list, uint8_t tile) {
    int copies = 0;
    // The list is sorted: the copies stand together and nothing past a greater tile matches.
    for (int i = 1; i <= list[0] && i < LIST_SIZE && list[i] <= tile; ++i) {
        copies += list[i] == tile;
    }
    return copies;
}

void CGameLogical::ListSort(uint8_t* bytes, int n) {
    int end = n - 1;
    while (end > 0) {
        int lastSwap = 0;
        for (int i = 0; i < end; ++i) {
            if (bytes[i] > bytes[i + 1]) {
                const uint8_t kept = bytes[i];
                bytes[i] = bytes[i + 1];
                bytes[i + 1] = kept;
                lastSwap = i;
            }
        }
        end = lastSwap;
    }
}
