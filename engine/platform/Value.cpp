/*
 * Holds one value out of seven kinds in a variant and converts it on request to the type a caller
 * asks for. The constructors choose the alternative, getType reads it back from the variant's
 * index, and the as... methods switch on it, falling back to 0, false or empty. Texts are turned
 * into numbers by the parse helpers above the class code, which trim first and saturate or give 0
 * instead of failing. Lists and maps sit behind unique_ptr, so copying is written by hand and is
 * deep, while moving just hands over the pointer.
 */
#include "engine/platform/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/base/RealNumberText.h"

namespace engine {
namespace {

// The result is a view into the caller's text, so it must not outlive it. A text of blanks alone
// comes back empty.
std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads the leading integer of a text ("12", "-3", "7px"); a text that starts otherwise is 0.
int64_t parseInteger(std::string_view text) {
    text = trimmed(text);
    // std::from_chars accepts a minus sign but no plus, so "+5" would otherwise read as 0.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int64_t result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    (void)end;
    // This error means that digits were found, so text is not empty and front() is valid. A text
    // of twenty nines gives the int64_t maximum, and with a minus in front the minimum.
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? std::numeric_limits<int64_t>::min()
                                   : std::numeric_limits<int64_t>::max();
    }
    return error == std::errc() ? result : 0;
}

double parseReal(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double result = 0.0;
    return parseRealPrefix(text, result) > 0 ? result : 0.0;
}

// Converting NaN or an out-of-range double to an integer is undefined behaviour, so those cases
// are answered before the cast. The cast itself drops the fraction: -2.7 becomes -2.
int64_t realToInteger(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or past it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) {
        return std::numeric_limits<int64_t>::max();
    }
    // Strictly less, unlike the upper test: -2^63 itself fits in int64_t, whereas +2^63 does not.
    if (value < -kLimit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// asValueVector returns a reference, so its fallback has to be an object that outlives the call;
// one const instance serves all values.
const ValueVector& emptyVector() {
    static const ValueVector empty;
    return empty;
}

const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}

}  // namespace

// The variant starts in its first alternative, monostate, which getType reports as None.
Value::Value() = default;
Value::Value(bool value) : m_storage(value) {}
Value::Value(int value) : m_storage(static_cast<int64_t>(value)) {}
Value::Value(int64_t value) : m_storage(value) {}
Value::Value(double value) : m_storage(value) {}
Value::Value(std::string value) : m_storage(std::move(value)) {}
// Without this overload a string literal would pick the bool constructor, since pointer to bool is
// a built-in conversion. A null pointer becomes an empty String, not a None value.
Value::Value(const char* value) : m_storage(std::string(value ? value : "")) {}
Value::Value(ValueVector value) : m_storage(std::make_unique<ValueVector>(std::move(value))) {}
Value::Value(ValueMap value) : m_storage(std::make_unique<ValueMap>(std::move(value))) {}

// m_storage begins as monostate and the assignment below then fills it, which keeps the copying
// rules in one place.
Value::Value(const Value& other) {
    *this = other;
}
// A moved-from list or map keeps its type but holds a null pointer, which asValueVector and
// asValueMap check for.
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// unique_ptr cannot be copied, so each kind is copied explicitly. Copying a container copies its
// elements through the copy constructor, so the whole tree below is duplicated and the two values
// share nothing.
Value& Value::operator=(const Value& other) {
    if (this == &other) {
        return *this;
    }
    switch (other.getType()) {
        case Type::Vector:
            // Going through the accessor makes a moved-from source copy as an empty list instead
            // of dereferencing null.
            m_storage = std::make_unique<ValueVector>(other.asValueVector());
            break;
        case Type::Map:
            m_storage = std::make_unique<ValueMap>(other.asValueMap());
            break;
        case Type::None:
            m_storage = std::monostate{};
            break;
        case Type::Boolean:
            m_storage = std::get<bool>(other.m_storage);
            break;
        case Type::Integer:
            m_storage = std::get<int64_t>(other.m_storage);
            break;
        case Type::Real:
            m_storage = std::get<double>(other.m_storage);
            break;
        case Type::String:
            m_storage = std::get<std::string>(other.m_storage);
            break;
    }
    return *this;
}

Value::Type Value::getType() const {
    // The order of the alternatives in Storage follows the order of Type.
    return static_cast<Type>(m_storage.index());
}

bool Value::asBool() const {
    switch (getType()) {
        case Type::Boolean:
            return std::get<bool>(m_storage);
        case Type::Integer:
            return std::get<int64_t>(m_storage) != 0;
        case Type::Real:
            return std::get<double>(m_storage) != 0.0;
        case Type::String: {
            const std::string_view text = trimmed(std::get<std::string>(m_storage));
            // The word must be lower case; otherwise the text counts as true if it reads as a
            // nonzero number. " true " and "1" are true, "0" is false.
            return text == "true" || parseReal(text) != 0.0;
        }
        default:
            return false;
    }
}

int64_t Value::asInt64() const {
    switch (getType()) {
        case Type::Boolean:
            return std::get<bool>(m_storage) ? 1 : 0;
        case Type::Integer:
            return std::get<int64_t>(m_storage);
        case Type::Real:
            return realToInteger(std::get<double>(m_storage));
        case Type::String:
            // Reads whole digits only, so "2.9" gives 2 and "1e3" gives 1, as reading stops at the
            // first character that is no digit.
            return parseInteger(std::get<std::string>(m_storage));
        default:
            return 0;
    }
}

// Narrows by clamping, not by wrapping: with a 32-bit int, 3000000000 gives 2147483647.
int Value::asInt() const {
    const int64_t value = asInt64();
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::Boolean:
            return std::get<bool>(m_storage) ? 1.0 : 0.0;
        case Type::Integer:
            // Integers beyond 2^53 in magnitude may be rounded, as a double cannot hold them all.
            return static_cast<double>(std::get<int64_t>(m_storage));
        case Type::Real:
            return std::get<double>(m_storage);
        case Type::String:
            return parseReal(std::get<std::string>(m_storage));
        default:
            return 0.0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Boolean:
            return std::get<bool>(m_storage) ? "true" : "false";
        case Type::Integer:
            return std::to_string(std::get<int64_t>(m_storage));
        case Type::Real:
            return shortestRealText(std::get<double>(m_storage));
        case Type::String:
            // The text is returned untrimmed, unlike in the numeric conversions.
            return std::get<std::string>(m_storage);
        default:
            return std::string();
    }
}

// The reference points into this value, so it lasts only until the value is changed or destroyed.
// A value of another type gives the shared empty list.
const ValueVector& Value::asValueVector() const {
    const auto* vector = std::get_if<std::unique_ptr<ValueVector>>(&m_storage);
    return vector && *vector ? **vector : emptyVector();
}

const ValueMap& Value::asValueMap() const {
    const auto* map = std::get_if<std::unique_ptr<ValueMap>>(&m_storage);
    return map && *map ? **map : emptyMap();
}

}  // namespace engine
