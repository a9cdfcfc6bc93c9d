/*
 * Reads JSON text into a tree of JsonValue by recursive descent. ParseJson clears the result and
 * runs one Parser over the text; Value picks a method by the first character, and Array and Object
 * call Value again for what they contain. All of them share one read position and one error
 * message, and a false result passes straight up to Document, which hands the message to the
 * caller.
 */
#include "tools/cli/JsonReader.h"

#include <charconv>
#include <cstring>

namespace mjcli {

namespace {

// Bounds the recursion between Value, Array and Object, so deep input gives an error before it can
// exhaust the stack. The outermost value has depth 0, so a value inside 32 containers is still
// read and one inside 33 is refused.
constexpr int kMaxDepth = 32;

// Good for one pass over one text. On success each parsing method leaves m_at just past what it
// read, which is what the next step relies on.
class Parser {
  public:
    // Keeps a view and not a copy, so the text must outlive the parser.
    explicit Parser(std::string_view text) : m_text(text) {}

    bool Document(JsonValue* value, std::string* error) {
        if (!Value(value, 0)) {
            *error = m_error;
            return false;
        }
        // One value must fill the whole text apart from white space: "{} x" parses the object and
        // then fails here.
        SkipSpace();
        if (m_at != m_text.size()) {
            *error = "unexpected text after the JSON value";
            return false;
        }
        return true;
    }

  private:
    // Returns false so that callers can write return Fail(...). The offset is the read position at
    // that moment, which may already be past the offending character.
    bool Fail(const char* message) {
        m_error = std::string(message) + " at offset " + std::to_string(m_at);
        return false;
    }

    void SkipSpace() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                        m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            ++m_at;
        }
    }

    // substr shortens itself at the end of the text, so a cut-off "tru" compares unequal without
    // reading too far. Letters after the word are left for the caller: "truex" passes here and
    // fails on the x.
    bool Literal(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word) {
            return Fail("unknown literal");
        }
        m_at += word.size();
        return true;
    }

    // Sets the kind before the contents are read, so after a false result *value may be partly
    // filled.
    bool Value(JsonValue* value, int depth) {
        if (depth > kMaxDepth) {
            return Fail("nesting too deep");
        }
        SkipSpace();
        if (m_at >= m_text.size()) {
            return Fail("unexpected end");
        }
        const char c = m_text[m_at];
        if (c == '{') {
            return Object(value, depth);
        }
        if (c == '[') {
            return Array(value, depth);
        }
        if (c == '"') {
            value->kind = JsonValue::Kind::String;
            // String appends, so this counts on value->text being empty, as it is in a freshly
            // made JsonValue.
            return String(&value->text);
        }
        if (c == 't' || c == 'f') {
            value->kind = JsonValue::Kind::Bool;
            value->boolean = c == 't';
            return Literal(c == 't' ? "true" : "false");
        }
        if (c == 'n') {
            value->kind = JsonValue::Kind::Null;
            return Literal("null");
        }
        const char* begin = m_text.data() + m_at;
        size_t length = 0;
        // Measures the run of characters a number could contain; whether they form a number is
        // decided below. The test for '\0' is needed because strchr also finds the terminator of
        // its own list.
        while (m_at + length < m_text.size() && m_text[m_at + length] != '\0' &&
               std::strchr("+-0123456789.eE", m_text[m_at + length]) != nullptr) {
            ++length;
        }
        // Integers are tried first so that 64-bit values stay exact, which a double can't promise.
        // For "1.5" this stops after the 1, so stop isn't the end of the run and the text is read
        // again as a double. An integer too large for int64_t takes the same second route.
        const auto [stop, status] = std::from_chars(begin, begin + length, value->integer);
        if (status == std::errc() && stop == begin + length && length > 0) {
            value->kind = JsonValue::Kind::Integer;
            value->number = static_cast<double>(value->integer);
        } else {
            const auto [realStop, realStatus] =
                std::from_chars(begin, begin + length, value->number);
            // The whole run must be used up, so "1-2" fails. A length of 0 means the character
            // starts no value at all, such as the ] in "[1,]".
            if (realStatus != std::errc() || realStop != begin + length || length == 0) {
                return Fail("expected a value");
            }
            value->kind = JsonValue::Kind::Number;
        }
        m_at += length;
        return true;
    }

    // Expects m_at on the opening quote and leaves it past the closing one. Text is appended to
    // *out byte by byte, and only the five escapes in the switch are accepted.
    bool String(std::string* out) {
        ++m_at;  // opening quote
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"') {
                return true;
            }
            if (c != '\\') {
                out->push_back(c);
                continue;
            }
            // A backslash as the very last character has nothing to escape, so it ends as an
            // unterminated string.
            if (m_at >= m_text.size()) {
                break;
            }
            const char escaped = m_text[m_at++];
            switch (escaped) {
                case '"':
                case '\\':
                case '/':
                    out->push_back(escaped);
                    break;
                case 'n':
                    out->push_back('\n');
                    break;
                case 't':
                    out->push_back('\t');
                    break;
                default:
                    return Fail("unsupported escape in string");
            }
        }
        return Fail("unterminated string");
    }

    bool Array(JsonValue* value, int depth) {
        value->kind = JsonValue::Kind::Array;
        ++m_at;
        SkipSpace();
        if (m_at < m_text.size() && m_text[m_at] == ']') {
            ++m_at;
            return true;
        }
        while (true) {
            // The element is created first and filled in place. The reference stays valid through
            // the recursion, because nested calls add only to the element's own items.
            value->items.emplace_back();
            if (!Value(&value->items.back(), depth + 1)) {
                return false;
            }
            SkipSpace();
            if (m_at < m_text.size() && m_text[m_at] == ',') {
                ++m_at;
                continue;
            }
            if (m_at < m_text.size() && m_text[m_at] == ']') {
                ++m_at;
                return true;
            }
            return Fail("expected , or ]");
        }
    }

    bool Object(JsonValue* value, int depth) {
        value->kind = JsonValue::Kind::Object;
        ++m_at;
        SkipSpace();
        if (m_at < m_text.size() && m_text[m_at] == '}') {
            ++m_at;
            return true;
        }
        while (true) {
            // Runs again after every comma, so a member name must follow one: {"a":1,} fails here.
            SkipSpace();
            if (m_at >= m_text.size() || m_text[m_at] != '"') {
                return Fail("expected a member name");
            }
            std::string key;
            if (!String(&key)) {
                return false;
            }
            SkipSpace();
            if (m_at >= m_text.size() || m_text[m_at] != ':') {
                return Fail("expected :");
            }
            ++m_at;
            JsonValue member;
            if (!Value(&member, depth + 1)) {
                return false;
            }
            // A repeated name overwrites the earlier member: {"a":1,"a":2} keeps 2.
            value->members[key] = std::move(member);
            SkipSpace();
            if (m_at < m_text.size() && m_text[m_at] == ',') {
                ++m_at;
                continue;
            }
            if (m_at < m_text.size() && m_text[m_at] == '}') {
                ++m_at;
                return true;
            }
            return Fail("expected , or }");
        }
    }

    std::string_view m_text;
    // Index of the next unread character; it only moves forward and never passes the end of
    // m_text.
    size_t m_at = 0;
    std::string m_error;
};

}  // namespace

// The pointer leads into this value's own map, so it lasts only while this value lives and the
// member stays in place. The map's std::less<> lets the lookup use the view without building a
// string.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind != Kind::Object) {
        return nullptr;
    }
    const auto found = members.find(key);
    return found == members.end() ? nullptr : &found->second;
}

// The result is reset first because the parser appends to text and items, and leftovers of an
// earlier parse would otherwise mix with the new value.
bool ParseJson(std::string_view text, JsonValue* value, std::string* error) {
    *value = JsonValue();
    return Parser(text).Document(value, error);
}

}  // namespace mjcli
