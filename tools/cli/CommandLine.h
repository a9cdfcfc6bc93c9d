// Option parsing shared by the subcommands: "--name VALUE" pairs from a fixed set of names,
// plus positional words (the words split by CLI11); numbers are checked for form and range.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mjcli {

class CommandLine {
  public:
    // Reads args (the words after the subcommand). Every option takes a value; an unknown or
    // repeated option, or one without its value, is an error.
    bool Parse(const std::vector<std::string>& args, std::initializer_list<std::string_view> known,
               std::string* error);

    bool Has(std::string_view name) const;
    // The option's text, or fallback when it was not given.
    std::string Text(std::string_view name, std::string_view fallback) const;
    // The option as a decimal integer in [minimum, maximum], or fallback when it was not given.
    bool Integer(std::string_view name, int64_t minimum, int64_t maximum, int64_t fallback,
                 int64_t* value, std::string* error) const;
    // One of the listed words, or fallback when the option was not given.
    bool Choice(std::string_view name, std::initializer_list<std::string_view> choices,
                std::string_view fallback, std::string* value, std::string* error) const;

    const std::vector<std::string>& Positional() const { return m_positional; }

  private:
    std::map<std::string, std::string, std::less<>> m_options;
    std::vector<std::string> m_positional;
};

}  // namespace mjcli
