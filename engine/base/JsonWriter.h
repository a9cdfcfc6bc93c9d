// A small streaming JSON writer for node dumps and reports. Strings may hold any bytes: invalid
// UTF-8 is written as U+FFFD so the output always parses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
  public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Names the next value inside an object.
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    // Numbers in their shortest exact form, whatever the C locale says about decimal points.
    void value(double number);
    void value(float number);
    void value(int number) { value(static_cast<long long>(number)); }
    void value(long long number);
    void value(bool flag);
    void null();

    template <class T>
    void field(std::string_view name, const T& v) {
        key(name);
        value(v);
    }

    const std::string& str() const { return out_; }

  private:
    template <class Number>
    void writeReal(Number number);
    void beforeValue();
    void newline();

    std::string out_;
    // Per open container: whether it already holds an element.
    std::vector<bool> hasElement_;
    bool afterKey_ = false;
};

// Appends `text` to `out` as a quoted JSON string.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace engine
