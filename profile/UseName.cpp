/*
 * Supplies names for the computer players from a dictionary that is read once and kept.
 * InitPlayerName() cuts the two name texts into lists and getRandName() draws from them, so
 * without that first step the fallback name comes out. Because the dictionary stays, calling
 * InitPlayerName() again gives the same lists until ResetForNextRun() clears it.
 */
#include "profile/UseName.h"

#include <cstdlib>
#include <optional>

#include "base/WriteLog.h"
#include "engine/platform/FileUtils.h"

std::vector<std::string> UseName::boyNameList;
std::vector<std::string> UseName::grilsNameList;

namespace {

constexpr const char* kNameFile = "PlayerName.plist";
constexpr const char* kFallbackName = "玩家";

std::optional<engine::ValueMap> g_dictionary;
bool g_fallbackLogged = false;

// A missing key or an empty value gives no names at all rather than one empty name.
std::vector<std::string> namesOf(const std::string& key) {
    const std::string text = UseName::chineseWord(key, kNameFile);
    return text.empty() ? std::vector<std::string>() : split(text, ",");
}

// Line breaks of the property-list file show up inside names as "\n\t" pairs.
void removeLineBreakPairs(std::string& name) {
    for (size_t d = 0; d < name.size(); ++d) {
        const size_t pair = name.find("\n\t", d);
        if (pair != std::string::npos) {
            name.erase(pair, 2);
        }
    }
}

}  // namespace

std::vector<std::string> split(const std::string& text, const std::string& delimiter) {
    // An empty delimiter would be found at the same position for ever, and the loop below would
    // not end.
    if (delimiter.empty()) {
        return {text};
    }
    // The added delimiter closes the last piece, so the loop needs no special case: "a,b" becomes
    // "a,b," and gives "a" and "b".
    const std::string padded = text + delimiter;
    std::vector<std::string> pieces;
    size_t position = 0;
    size_t found = 0;
    while ((found = padded.find(delimiter, position)) != std::string::npos) {
        pieces.push_back(padded.substr(position, found - position));
        position = found + delimiter.size();
    }
    return pieces;
}

std::string UseName::chineseWord(const std::string& key, const std::string& file) {
    if (!g_dictionary) {
        g_dictionary = engine::FileUtils::getInstance().getValueMapFromFile(file);
    }
    const auto entry = g_dictionary->find(key);
    return entry == g_dictionary->end() ? std::string() : entry->second.asString();
}

void UseName::InitPlayerName() {
    boyNameList = namesOf("boyName");
    grilsNameList = namesOf("grilsName");
}

std::string UseName::getRandName(int gender) {
    const std::vector<std::string>& list = gender == 1 ? boyNameList : grilsNameList;
    if (list.empty()) {
        // One flag serves both lists, so only the first empty draw of a run is logged, whichever
        // list it was.
        if (!g_fallbackLogged) {
            g_fallbackLogged = true;
            WriteLog("%s没有名字可选, 用\"%s\"代替", gender == 1 ? "boyName" : "grilsName",
                     kFallbackName);
        }
        return kFallbackName;
    }
    // lrand48() is never negative, so the cast keeps its value; a draw of 12 from five names takes
    // index 2. The name is a copy, so the list stays as loaded.
    std::string name = list[static_cast<size_t>(lrand48()) % list.size()];
    removeLineBreakPairs(name);
    return name;
}

void UseName::ResetForNextRun() {
    g_dictionary.reset();
    g_fallbackLogged = false;
    boyNameList.clear();
    grilsNameList.clear();
}
