// Tile codes and the plain records through which the rules engine publishes a round.
// Every record is byte-packed (all members are bytes, or int32 in the configuration), so its
// layout is the documented one; the sizes are checked below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// ---- Tile codes ------------------------------------------------------------------------------

// One byte 0-26: suit = code / 9, face = code mod 9 + 1. 255 means no tile (and no chair).
inline constexpr uint8_t INVALID_BYTE = 255;
inline constexpr int MAX_CARD_CODE = 27;  // codes 0..26
inline constexpr int ALL_CARD_COUNT = 108;
inline constexpr int GAME_PLAYER = 4;
inline constexpr int HAND_CARD_COUNT = 13;  // tiles dealt to each chair
inline constexpr int DRAWN_CARD_POS = 13;   // hand position of the drawn tile

enum PAI_TYPE : uint8_t { PAI_WAN = 0, PAI_TIAO = 1, PAI_TONG = 2 };

// ---- PLAYER_DATA -----------------------------------------------------------------------------

enum PLAYER_STATE : uint8_t {
    PS_IDLE = 0,
    PS_DISCARD = 1,
    PS_CHOOSING = 2,
    PS_LEFT = 3,
    PS_HUAZHU = 4,
    PS_NOT_TING = 5,
};

inline constexpr int SUIT_LIST_COUNT = 5;  // three suits; lists 3 and 4 stay empty
inline constexpr int LIST_SIZE = 15;       // byte 0 = count, then up to 14 sorted tiles
inline constexpr int LIST_MAX_TILES = 14;

struct PLAYER_DATA {
    uint8_t state;
    uint8_t handCount;
    uint8_t drawnCard;
    uint8_t suitList[SUIT_LIST_COUNT][LIST_SIZE];
    uint8_t claimFlag;
    uint8_t huCount;
};

// ---- STAND_CARD ------------------------------------------------------------------------------

enum MELD_KIND : uint8_t {
    MELD_SHUN = 0,
    MELD_KE = 1,
    MELD_MINGGANG = 2,
    MELD_ANGANG = 3,
    MELD_WANGANG = 4,
};

inline constexpr int MAX_MELDS = 5;

struct STAND_CARD {
    uint8_t meldCount;
    uint8_t meldKind[MAX_MELDS];
    uint8_t meldFrom[MAX_MELDS];
    uint8_t meldTaken[MAX_MELDS];
    uint8_t meldCard[MAX_MELDS];
};

// ---- Small records ---------------------------------------------------------------------------

struct OUTED_CARD {
    uint8_t chair;
    uint8_t card;
};

struct DING_QUE {
    uint8_t chosen;
    uint8_t suit;
};

struct EXCHANGE_CARD {
    uint8_t sent;
    uint8_t partner;
    uint8_t cards[3];
};

// Four option bytes per chair: 0 eat (never set), 1 peng / concealed gang, 2 gang on the
// discard / added gang, 3 hu.
typedef uint8_t chooseBuf[4];
enum CHOOSE_OPTION : uint8_t { OPT_EAT = 0, OPT_PENG = 1, OPT_GANG = 2, OPT_HU = 3 };

struct GangMine_SUIT {
    uint8_t count;
    uint8_t card[5];
    uint8_t cmd[5];

    void clear() {
        count = 0;
        std::memset(card, INVALID_BYTE, sizeof card);
        std::memset(cmd, 0, sizeof cmd);
    }
};

// ---- Hu codes --------------------------------------------------------------------------------

enum HU_CODE : uint8_t {
    HU_SETTLE_HUAZHU = 4,
    HU_SETTLE_DAJIAO = 5,
    HU_PING = 21,
    HU_PENGPENG = 22,
    HU_QINGYISE = 23,
    HU_YAOJIU = 24,
    HU_QIDUI = 25,
    HU_QINGPENG = 26,
    HU_JIANGPENG = 27,
    HU_LONGQIDUI = 28,
    HU_QINGQIDUI = 29,
    HU_QINGYAOJIU = 30,
    HU_QINGLONGQIDUI = 31,
    HU_ADD_TIANHU = 41,
    HU_ADD_DIHU = 42,
    HU_ADD_RENHE = 43,
    HU_ADD_ZIMO = 44,
    HU_ADD_GANGKAI = 45,
    HU_ADD_GANGPAO = 46,
    HU_ADD_QIANGGANG = 47,
    HU_ADD_GEN = 48,
    HU_ADD_GANG = 49,
    HU_SETTLE_GANG = 50,
};

// ---- HU_CURT ---------------------------------------------------------------------------------

enum HU_METHOD : uint8_t { HM_NONE = 0, HM_ZIMO = 1, HM_DIANPAO = 2, HM_DAJIAO = 3 };

inline constexpr int HU_METHOD_SLOTS = 10;

struct HU_CURT {
    uint8_t method;
    uint8_t huCard;
    uint8_t reserved;
    uint8_t methodCount;
    uint8_t nMethod[HU_METHOD_SLOTS];
    uint8_t loserCount;
    uint8_t losers[3];

    void clear() {
        method = HM_NONE;
        huCard = INVALID_BYTE;
        reserved = INVALID_BYTE;
        methodCount = 0;
        std::memset(nMethod, 0, sizeof nMethod);
        loserCount = 0;
        std::memset(losers, 0, sizeof losers);
    }
};

// ---- HU_INFO: one settlement line ------------------------------------------------------------

inline constexpr int HU_INFO_TYPE_SLOTS = 10;

struct HU_INFO {
    uint8_t chair;
    uint8_t otherChair;
    uint8_t typeCount;
    uint8_t moneyBytes[4];  // int32, little-endian, unaligned
    uint8_t fan;
    uint8_t types[HU_INFO_TYPE_SLOTS];

    int32_t GetMoney() const {
        const uint32_t raw = uint32_t(moneyBytes[0]) | uint32_t(moneyBytes[1]) << 8 |
                             uint32_t(moneyBytes[2]) << 16 | uint32_t(moneyBytes[3]) << 24;
        return static_cast<int32_t>(raw);
    }
    void SetMoney(int32_t money) {
        const uint32_t raw = static_cast<uint32_t>(money);
        for (int i = 0; i < 4; ++i) {
            moneyBytes[i] = static_cast<uint8_t>(raw >> (8 * i));
        }
    }
    // Appends a hu code; a full line keeps its codes (returns false).
    bool AddType(uint8_t code) {
        if (typeCount >= HU_INFO_TYPE_SLOTS) {
            return false;
        }
        types[typeCount++] = code;
        return true;
    }
};

// How a settlement line's money was won: kept beside the line (whose own fan is that of a
// ready hand only). method is HM_ZIMO or HM_DIANPAO with the win's fan on the lines of a win,
// HM_NONE and fan 0 on every other line.
struct HU_LINE_WIN {
    uint8_t method;
    uint8_t fan;
};

// ---- Configuration ---------------------------------------------------------------------------

enum GAME_MODE : int32_t { MODE_SINGLE_WIN = 0, MODE_BLOOD_FIGHT = 1, MODE_BLOOD_FLOW = 2 };

struct ConfigData_CreateRoom {
    int32_t m_nRoundCount = 999999;
    int32_t m_nGameMode = MODE_BLOOD_FIGHT;
    int32_t m_bZiMoJiaDi = 0;
    int32_t m_nMaxFan = 4;
};

// ---- Commands and phases ---------------------------------------------------------------------

enum CMD_ID : uint8_t {
    CMD_OUT_CARD = 31,
    CMD_CANCEL = 32,
    CMD_EAT = 33,
    CMD_PENG = 34,
    CMD_ZHI_GANG = 35,
    CMD_AN_GANG = 36,
    CMD_WAN_GANG = 37,
    CMD_HU = 38,
    CMD_DING_QUE = 39,
    CMD_EXCHANGE = 42,
};

enum GAME_PHASE : int32_t {
    PhaseNone = 0,  // before the first deal
    PhaseThinkingOutCard = 2,
    PhaseChoosing = 3,
    PhaseSetOver = 4,
    PhaseDingQue = 5,
    PhaseExChange = 6,
};

// Why the round ended (m_nEndReason). A flight leaves END_NONE: the desk settles it directly.
enum END_REASON : uint8_t { END_NONE = 0, END_WINS = 1, END_NO_CARD = 2 };

enum UserGender : uint8_t { GENDER_WOMAN = 0, GENDER_MAN = 1 };

// ---- Names used in log lines -----------------------------------------------------------------

extern const char* const cTypeName[3];   // suit names
extern const char* const cTypeStand[5];  // meld kind names
// Log name of a command id; ids outside 31-38 read "unknown".
const char* CmdIdName(int nCmdID);

// ---- Layout checks ---------------------------------------------------------------------------

static_assert(sizeof(PLAYER_DATA) == 80);
static_assert(sizeof(STAND_CARD) == 21);
static_assert(sizeof(OUTED_CARD) == 2);
static_assert(sizeof(DING_QUE) == 2);
static_assert(sizeof(EXCHANGE_CARD) == 5);
static_assert(sizeof(chooseBuf) == 4);
static_assert(sizeof(GangMine_SUIT) == 11);
static_assert(sizeof(HU_CURT) == 18);
static_assert(sizeof(HU_INFO) == 18);
static_assert(offsetof(HU_INFO, moneyBytes) == 3 && offsetof(HU_INFO, fan) == 7);
static_assert(sizeof(ConfigData_CreateRoom) == 16);
