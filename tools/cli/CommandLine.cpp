/*
 * Splits a subcommand's words with a short-lived CLI11 parser and keeps the result as a map from
 * option name to text and a list of positional words. Parse has to run first; the other methods
 * only look up what it stored. Integer and Choice turn the stored text into a checked value.
 * Failure is a false return with a text for the user in *error.
 */
#include "tools/cli/CommandLine.h"

#include <charconv>
#include <utility>

#include <CLI/CLI.hpp>

namespace mjcli {

bool CommandLine::Parse(const std::vector<std::string>& args,
                        std::initializer_list<std::string_view> known, std::string* error) {
    // Both members are emptied so that an object can be parsed again without keeping words from an
    // earlier call.
    m_options.clear();
    m_positional.clear();
    // CLI11 splits the words into the options' values and the positional words; what it does not
    // know is left over for the message.
    CLI::App app;
    // Called without a name, this removes CLI11's built-in help option, so --help is treated like
    // any other unknown word.
    app.set_help_flag();
    // Without this CLI11 would throw on an unknown word with a text of its own.
    app.allow_extras();
    std::vector<std::pair<std::string, const CLI::Option*>> options;
    for (std::string_view name : known) {
        const std::string word = "--" + std::string(name);
        // TakeAll lets a repeated option through the parser, so that the count check below can
        // refuse it in its own words. The stored pointers belong to app and are valid as long as
        // it lives.
        options.emplace_back(
            name, app.add_option(word)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll));
    }
    // A name without dashes makes this the positional option; CLI11 writes its words straight into
    // m_positional.
    app.add_option("words", m_positional);
    // CLI11 takes a vector of words from its back, so they have to be handed over in reverse.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ArgumentMismatch& mismatch) {
        // An option without its value: CLI11 names the option before the colon.
        const std::string what = mismatch.what();
        *error = "option " + what.substr(0, what.find(':')) + " needs a value";
        return false;
    } catch (const CLI::ParseError& failure) {
        *error = failure.what();
        return false;
    }
    if (!app.remaining().empty()) {
        *error = "unknown option " + app.remaining().front();
        return false;
    }
    // Only options that were given enter the map, which is what Has relies on. On a false return
    // the members may already hold part of the input.
    for (const auto& [name, option] : options) {
        if (option->count() > 1) {
            *error = "option --" + name + " given twice";
            return false;
        }
        if (option->count() == 1) {
            m_options[name] = option->results().back();
        }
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

// The fallback is stored without a range check. *value is left alone on failure.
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
    // from_chars stops at the first character that does not fit, so the end is compared too: "20x"
    // yields 20 but is refused. A number too large for int64_t sets the status.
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

// The fallback goes through the same comparison as a typed word, so it must be one of the choices
// wherever the option may be absent.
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
        // The list grows while searching and is complete only when nothing matched, for example
        // "w|t|b".
        list.append(choice);
    }
    *error = "--" + std::string(name) + " must be " + list + ", not '" + *value + "'";
    return false;
}

}  // namespace mjcli
