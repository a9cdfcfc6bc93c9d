/*
 * Turns a LoggedRound into members of a JSON object and back, and sets an engine up from one.
 * Engine lines are copied by SettlementLinesOf into plain records, which AddLoggedRound writes
 * next to the commands as arrays of five. ReadLoggedRound goes the other way: set-up members
 * first, then coins, commands and lines, stopping at the first failure with a sentence in error.
 * DealLoggedRound uses the set-up alone; the caller sends the commands afterwards.
 */
#include "rules/RoundLog.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <optional>

#include "base/Json.h"
#include "rules/CGameLogical.h"
#include "rules/CoinAccount.h"

namespace {

// Null stands for a missing key, and the readers below take it as such. The pointer leads into
// object, so it must not outlive it or a change to it.
const mjjson::Json* Member(const mjjson::Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The value when it is an integer from minimum to maximum (maximum not negative).
std::optional<int64_t> IntegerIn(const mjjson::Json* value, int64_t minimum, int64_t maximum) {
    // A number written with a fraction, such as 2.0, is not an integer here and is refused.
    if (value == nullptr || !value->is_number_integer()) {
        return std::nullopt;
    }
    // Large unsigned values need their own path: 18446744073709551615 read as int64_t would come
    // out as -1.
    if (value->is_number_unsigned()) {
        const uint64_t number = value->get<uint64_t>();
        return number <= static_cast<uint64_t>(maximum)
                   ? std::optional<int64_t>(static_cast<int64_t>(number))
                   : std::nullopt;
    }
    const int64_t number = value->get<int64_t>();
    return number >= minimum && number <= maximum ? std::optional<int64_t>(number) : std::nullopt;
}

// Leaves *out alone on failure. maximum must not exceed 255, or the cast would drop bits.
bool ReadByte(const mjjson::Json* value, int maximum, uint8_t* out) {
    const std::optional<int64_t> number = IntegerIn(value, 0, maximum);
    if (!number) {
        return false;
    }
    *out = static_cast<uint8_t>(*number);
    return true;
}

bool IsArrayOf(const mjjson::Json& item, size_t size) {
    return item.is_array() && item.size() == size;
}

bool ReadCommands(const mjjson::Json& sent, std::vector<RoundCommand>* commands,
                  std::string* error) {
    // Checked before the reserve, so an overlong list is refused before memory is set aside for
    // it.
    if (sent.size() > LoggedRound::kMaxCommands) {
        *error = "a round has at most " + std::to_string(LoggedRound::kMaxCommands) + " commands";
        return false;
    }
    commands->reserve(sent.size());
    for (const mjjson::Json& item : sent) {
        RoundCommand command{};
        // The shape test has to come first: the indexing after it needs an array with five
        // elements.
        if (!IsArrayOf(item, 5) || !ReadByte(&item[0], 255, &command.chair) ||
            !ReadByte(&item[1], 255, &command.id) ||
            !ReadByte(&item[2], 255, &command.payload[0]) ||
            !ReadByte(&item[3], 255, &command.payload[1]) ||
            !ReadByte(&item[4], 255, &command.payload[2])) {
            *error = "a command is [chair, id, byte, byte, byte]";
            return false;
        }
        commands->push_back(command);
    }
    return true;
}

bool ReadLines(const mjjson::Json& settled, std::vector<SettlementLine>* lines,
               std::string* error) {
    for (const mjjson::Json& item : settled) {
        SettlementLine line{};
        // Money is read ahead of the other fields because its test also covers the shape: an item
        // that is not an array of five gives no money, and the condition below then stops before
        // it indexes the item.
        const std::optional<int64_t> money =
            IsArrayOf(item, 5) ? IntegerIn(&item[2], INT32_MIN, INT32_MAX) : std::nullopt;
        if (!money || !ReadByte(&item[0], 255, &line.chair) ||
            !ReadByte(&item[1], 255, &line.otherChair) || !ReadByte(&item[3], 255, &line.fan) ||
            !item[4].is_array()) {
            *error = "a settlement line is [chair, other, money, fan, [types]], money an int32";
            return false;
        }
        line.money = static_cast<int32_t>(*money);
        for (const mjjson::Json& type : item[4]) {
            uint8_t code = 0;
            if (!ReadByte(&type, 255, &code)) {
                *error = "a hu code is a byte";
                return false;
            }
            // A line with too many codes fails the whole read instead of being cut short, since a
            // shortened line would no longer compare equal to the one the engine produced.
            if (!line.types.Add(code)) {
                *error = "a settlement line has at most " + std::to_string(HU_INFO_TYPE_SLOTS) +
                         " hu codes";
                return false;
            }
        }
        lines->push_back(line);
    }
    return true;
}

// Missing coins count as success and leave *out as the caller had it, which for a new LoggedRound
// is kPlentyOfCoins each. A bad value at chair 2 returns false with chairs 0 and 1 already
// overwritten.
bool ReadCoins(const mjjson::Json* coins, std::array<int32_t, 4>* out) {
    if (coins == nullptr) {
        return true;
    }
    if (!IsArrayOf(*coins, 4)) {
        return false;
    }
    for (size_t chair = 0; chair < 4; ++chair) {
        const std::optional<int64_t> value = IntegerIn(&(*coins)[chair], 0, INT32_MAX);
        if (!value) {
            return false;
        }
        (*out)[chair] = static_cast<int32_t>(*value);
    }
    return true;
}

}  // namespace

SettlementLine SettlementLineOf(const HU_INFO& line) {
    SettlementLine kept{line.chair, line.otherChair, line.GetMoney(), line.fan, {}};
    // The loop stops at the slot count even if typeCount is larger, so Add always has room and its
    // result needs no check.
    for (int i = 0; i < line.typeCount && i < HU_INFO_TYPE_SLOTS; ++i) {
        kept.types.Add(line.types[i]);
    }
    return kept;
}

// The engine hands out pointers to its lines; the copies made here hold their codes in place and
// stay valid whatever the engine does next.
std::vector<SettlementLine> SettlementLinesOf(const CGameLogical& logic) {
    std::vector<HU_INFO*> lines;
    logic.GethuFunList(lines);
    std::vector<SettlementLine> kept;
    kept.reserve(lines.size());
    for (const HU_INFO* line : lines) {
        kept.push_back(SettlementLineOf(*line));
    }
    return kept;
}

void AddLoggedRound(const LoggedRound& round, mjjson::Json& object) {
    mjjson::Json commands = mjjson::Json::array();
    for (const RoundCommand& command : round.commands) {
        commands.push_back({command.chair, command.id, command.payload[0], command.payload[1],
                            command.payload[2]});
    }
    mjjson::Json lines = mjjson::Json::array();
    // The codes go in as a nested array of numbers, empty when there are none, because ReadLines
    // insists on an array in fifth place.
    for (const SettlementLine& line : round.lines) {
        lines.push_back({line.chair, line.otherChair, line.money, line.fan,
                         std::vector<uint8_t>(line.types.begin(), line.types.end())});
    }
    // The seed is written as text: a JSON reader that keeps numbers as doubles would lose bits
    // above 2^53.
    object["seed"] = Hex64(round.seed);
    object["mode"] = round.mode;
    object["base"] = round.base;
    object["dealer"] = round.dealer;
    object["coins"] = round.coins;
    object["commands"] = std::move(commands);
    object["lines"] = std::move(lines);
}

// On failure round may be partly filled, as seed, dealer and coins are stored while later members
// are still unchecked. Commands and lines are appended, so round should start out with both lists
// empty.
bool ReadLoggedRound(const mjjson::Json& object, LoggedRound* round, std::string* error) {
    if (!object.is_object()) {
        *error = "a round is a JSON object";
        return false;
    }
    const mjjson::Json* seed = Member(object, "seed");
    const std::optional<int64_t> mode = IntegerIn(Member(object, "mode"), 1, 2);
    const std::optional<int64_t> base = IntegerIn(Member(object, "base"), 1, 65535);
    const mjjson::Json* sent = Member(object, "commands");
    const mjjson::Json* settled = Member(object, "lines");
    // The order of these tests matters: the string reference may be taken only once seed is known
    // to be present and a string.
    if (seed == nullptr || !seed->is_string() ||
        !ParseHex64(seed->get_ref<const std::string&>(), &round->seed) || !mode || !base ||
        !ReadByte(Member(object, "dealer"), 3, &round->dealer) || sent == nullptr ||
        !sent->is_array() || settled == nullptr || !settled->is_array()) {
        *error = "a round needs seed, mode, base, dealer, commands and lines";
        return false;
    }
    if (!ReadCoins(Member(object, "coins"), &round->coins)) {
        *error = "coins are four integers from 0 to 2147483647";
        return false;
    }
    round->mode = static_cast<int>(*mode);
    round->base = static_cast<uint16_t>(*base);
    return ReadCommands(*sent, &round->commands, error) &&
           ReadLines(*settled, &round->lines, error);
}

void DealLoggedRound(const LoggedRound& round, CGameLogical& logic, CoinAccount& human) {
    // Keeps the low 32 bits: 0x100000005 and 0x5 give the engine the same seed.
    logic.SetRandomSeed(round.seed & 0xffffffffULL);
    logic.SetCoinAccount(&human);
    logic.m_Config.m_nGameMode = round.mode;
    logic.m_nBaseScore = round.base;
    // Starts at 1 because chair 0's coins are in the human account, not in m_nScore.
    for (int chair = 1; chair < GAME_PLAYER; ++chair) {
        logic.m_nScore[chair] = round.coins[chair];
    }
    logic.OnInit();
    // Set after OnInit, so that nothing done there can replace the logged dealer, and before play
    // starts.
    logic.m_nBanker = round.dealer;
    logic.OnSceneStatusToPlaying();
}

std::string Hex64(uint64_t value) {
    // Sixteen digits and the terminating zero. Leading zeros are kept, so 255 becomes
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

bool ParseHex64(std::string_view text, uint64_t* value) {
    // Sixteen hex digits are exactly 64 bits, so a text that passes this test cannot overflow.
    if (text.empty() || text.size() > 16) {
        return false;
    }
    // from_chars takes no 0x prefix, sign or leading space. On 12g it stops at the g, and the end
    // test turns that into false, though *value already holds 0x12.
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), *value, 16);
    return status == std::errc() && end == text.data() + text.size();
}
