// A small streaming JSON builder for the tool's reports: keys and values are appended in
// order and commas are placed automatically.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mjcli {

class JsonWriter {
  public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Int(int64_t value);
    JsonWriter& Number(double value);
    JsonWriter& Bool(bool value);
    // Text that is not valid UTF-8 has each bad byte replaced by U+FFFD so the output stays
    // valid JSON whatever the input.
    JsonWriter& String(std::string_view value);
    // Inserts already-formed JSON as one value.
    JsonWriter& Raw(std::string_view json);

    const std::string& Text() const { return m_text; }

  private:
    void BeforeValue();

    std::string m_text;
    // One entry per open container: true until its first member is written.
    std::vector<bool> m_firstMember;
    bool m_afterKey = false;
};

}  // namespace mjcli
