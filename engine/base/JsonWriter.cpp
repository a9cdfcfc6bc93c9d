/*
 * Builds indented JSON text in one string as the calls arrive. Each value, key or opening bracket
 * first passes through beforeValue(), which decides on the comma and line break from a stack with
 * one flag per open container. Callers must pair every begin with its end and call key() before
 * each value in an object, since nothing here checks the nesting.
 */
#include "engine/base/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "base/Utf8Text.h"
#include "engine/base/RealNumberText.h"

namespace engine {
void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        unsigned char c = static_cast<unsigned char>(text[0]);
        size_t length = mjtext::Utf8SequenceLength(text, 0);
        // A length of 0 marks a byte that starts no valid sequence. Only that byte is replaced, so
        // reading picks up again at the next one.
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            text.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    out += '"';
}

void JsonWriter::newline() {
    out_ += '\n';
    out_.append(hasElement_.size() * 2, ' ');
}

// A value after a key stays on the key's line. Otherwise, the second and later elements get a
// comma first; at top level the stack is empty and nothing is added.
void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasElement_.empty()) {
        if (hasElement_.back()) {
            out_ += ',';
        }
        hasElement_.back() = true;
        newline();
    }
}

void JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    hasElement_.push_back(false);
}

void JsonWriter::endObject() {
    // The flag is read before the pop, and the line break comes after it so that the bracket lines
    // up with the parent's depth. An empty object stays {}.
    bool any = hasElement_.back();
    hasElement_.pop_back();
    if (any) {
        newline();
    }
    out_ += '}';
}

void JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    hasElement_.push_back(false);
}

void JsonWriter::endArray() {
    bool any = hasElement_.back();
    hasElement_.pop_back();
    if (any) {
        newline();
    }
    out_ += ']';
}

void JsonWriter::key(std::string_view name) {
    beforeValue();
    appendJsonString(out_, name);
    out_ += ": ";
    // The key has already placed the comma and line break, so its value must skip them.
    afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
    beforeValue();
    appendJsonString(out_, text);
}

// Kept generic so that a float is shortened as a float: 0.1f is written as 0.1, not as the longer
// digits of its double value.
template <class Number>
void JsonWriter::writeReal(Number number) {
    beforeValue();
    if (!std::isfinite(number)) {
        out_ += "null";  // JSON has no NaN or infinity
        return;
    }
    out_ += shortestRealText(number);
}

void JsonWriter::value(double number) {
    writeReal(number);
}

void JsonWriter::value(float number) {
    writeReal(number);
}

void JsonWriter::value(long long number) {
    beforeValue();
    out_ += std::to_string(number);
}

void JsonWriter::value(bool flag) {
    beforeValue();
    out_ += flag ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

}  // namespace engine
