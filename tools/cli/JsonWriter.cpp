/*
 * Builds JSON in one growing string, in the order of the calls. Values and keys pass through
 * BeforeValue, which places commas from a stack with one flag per open container and from the mark
 * Key leaves behind. Nesting isn't checked, so callers must pair each Begin with its End and
 * follow each Key with exactly one value.
 */
#include "tools/cli/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "base/Utf8Text.h"

namespace mjcli {

// Writes the comma a value needs, if any. For BeginArray, Int(1), Int(2) the flag is true at the 1
// and false at the 2, giving "[1,2". A value straight after a key gets none, because the key
// already had it, and neither does one outside all containers.
void JsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_firstMember.empty()) {
        if (!m_firstMember.back()) {
            m_text += ',';
        }
        m_firstMember.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    m_text += '{';
    // Pushed after BeforeValue, which must still see the enclosing container's flag.
    m_firstMember.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    m_text += '}';
    // Needs a matching BeginObject, since pop_back on an empty vector is undefined.
    m_firstMember.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    m_text += '[';
    m_firstMember.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    m_text += ']';
    m_firstMember.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    m_text += ':';
    // Set after String has run: its BeforeValue would otherwise take the mark for itself and skip
    // the comma before the key.
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
    BeforeValue();
    m_text += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Number(double value) {
    BeforeValue();
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) {
        m_text += "null";
        return *this;
    }
    char buffer[64];
    // Six significant digits, so 1234567 is written as 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    m_text += buffer;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    m_text += '"';
    for (size_t i = 0; i < value.size();) {
        // Unsigned, so that bytes from 0x80 up don't count as below 0x20 where char is signed.
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            m_text += escape;
            ++i;
        } else {
            const size_t length = mjtext::Utf8SequenceLength(value, i);
            if (length == 0) {
                m_text += "\xEF\xBF\xBD";
                // Skips just the bad byte, so valid text right behind it is kept.
                ++i;
            } else {
                m_text.append(value.substr(i, length));
                i += length;
            }
        }
    }
    m_text += '"';
    return *this;
}

// The text goes in unchecked, so it must be exactly one complete JSON value.
JsonWriter& JsonWriter::Raw(std::string_view json) {
    BeforeValue();
    m_text.append(json);
    return *this;
}

}  // namespace mjcli
