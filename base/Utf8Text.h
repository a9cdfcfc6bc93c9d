// UTF-8 validation shared by the text lookups and the tools' JSON output: outside text may
// be malformed, and every consumer must cope without crashing.
#pragma once

#include <cstddef>
#include <string_view>

namespace mjtext {

// Length (1-4) of the well-formed UTF-8 sequence starting at text[i], or 0 when the bytes
// there are not one (overlong forms, surrogates and code points above U+10FFFF included).
size_t Utf8SequenceLength(std::string_view text, size_t i);

bool IsValidUtf8(std::string_view text);

// The longest start of text of at most maxBytes bytes that splits no well-formed character: a
// character that does not fit is left out whole. A byte that starts no well-formed character
// counts as a character of its own.
std::string_view Utf8WholePrefix(std::string_view text, size_t maxBytes);

}  // namespace mjtext
