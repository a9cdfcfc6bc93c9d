// A loosely typed value as read from property lists: a scalar, a text, a list or a
// dictionary. Readers ask for the type they expect and get a neutral answer otherwise,
// so a garbled resource file degrades to empty data instead of failing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
  public:
    enum class Type { None, Boolean, Integer, Real, String, Vector, Map };

    Value();
    Value(bool value);
    Value(int value);
    Value(int64_t value);
    Value(double value);
    Value(std::string value);
    Value(const char* value);
    Value(ValueVector value);
    Value(ValueMap value);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const;
    bool isNull() const { return getType() == Type::None; }

    // Conversions never throw: a string "12" asInt() is 12, a number asString() is its text,
    // a wrong type gives 0 / false / "" / an empty container. Integers out of the int range
    // saturate at its limits.
    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

  private:
    // The containers sit behind pointers because Value is still incomplete inside its own
    // definition.
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string,
                                 std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>>;
    Storage m_storage;
};

}  // namespace engine
