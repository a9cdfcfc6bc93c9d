/*
 * Splits argument words into a map of named options and a list of positional words, then answers
 * typed questions about them. Parse must run first, because the getters read only what it stored.
 * Integer and Choice check the text when asked and report trouble through a false result and the
 * error string.
 */
#include "tools/cli/CommandLine.h"

#include <charconv>

namespace mjcli {

// Starts from empty containers, so an object can be used again. After a false result the options
// read before the bad word are still stored.
bool CommandLine::Parse(const std::vector<std::string>& args,
                        std::initializer_list<std::string_view> known, std::string* error) {
    m_options.clear();
    m_positional.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // rfind with position 0 tests the start of the word only. A word with a single dash, such
        // as "-5", counts as positional.
        if (word.rfind("--", 0) != 0) {
            m_positional.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        bool isKnown = false;
        for (std::string_view candidate : known) {
            isKnown = isKnown || candidate == name;
        }
        if (!isKnown) {
            *error = "unknown option " + word;
            return false;
        }
        if (m_options.count(name) != 0) {
            *error = "option " + word + " given twice";
            return false;
        }
        if (i + 1 >= args.size()) {
            *error = "option " + word + " needs a value";
            return false;
        }
        // Takes the next word whatever it looks like, so "--seed -5" stores "-5"; the increment
        // keeps the loop from reading that word again.
        m_options[name] = args[++i];
    }
    return true;
}

bool CommandLine::Has(std::string_view name) const {
    return m_options.find(name) != m_options.end();
}

std::string CommandLine::Text(std::string_view name, std::string_view fallback) const {
    const auto found = m_options.find(name);
    return found == m_options.end() ? std::string(fallback) : found->second;
}

// The fallback is returned without a range check, and *value is left alone on failure.
bool CommandLine::Integer(std::string_view name, int64_t minimum, int64_t maximum, int64_t fallback,
                          int64_t* value, std::string* error) const {
    const auto found = m_options.find(name);
    if (found == m_options.end()) {
        *value = fallback;
        return true;
    }
    const std::string& text = found->second;
    int64_t parsed = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character it can't use, so "12x" parses as 12 and is caught by
    // the end test. A number too large for 64 bits fails on status and gets this message, not the
    // range one.
    if (status != std::errc() || end != text.data() + text.size() || text.empty()) {
        *error = "--" + std::string(name) + " needs a whole number, not '" + text + "'";
        return false;
    }
    if (parsed < minimum || parsed > maximum) {
        *error = "--" + std::string(name) + " must be between " + std::to_string(minimum) +
                 " and " + std::to_string(maximum);
        return false;
    }
    *value = parsed;
    return true;
}

// The fallback must be one of the choices as well, since it goes through the same search. The list
// for the message, such as "1|2", grows during that search and is complete exactly when nothing
// matched.
bool CommandLine::Choice(std::string_view name, std::initializer_list<std::string_view> choices,
                         std::string_view fallback, std::string* value, std::string* error) const {
    *value = Text(name, fallback);
    std::string list;
    for (std::string_view choice : choices) {
        if (choice == *value) {
            return true;
        }
        if (!list.empty()) {
            list += '|';
        }
        list.append(choice);
    }
    *error = "--" + std::string(name) + " must be " + list + ", not '" + *value + "'";
    return false;
}

}  // namespace mjcli
