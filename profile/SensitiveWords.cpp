#include "profile/SensitiveWords.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "base/WriteLog.h"
#include "engine/platform/FileUtils.h"

SensitiveWords SensitiveWords::instance;

namespace {

bool isSeparator(char c) {
    return c == '\n' || c == '\r' || c == ',';
}

}  // namespace

void SensitiveWords::load() {
    m_words.clear();
    m_count = 0;
    WriteLog("%s", "正在载入屏蔽字库");
    const std::optional<std::string> data =
        engine::FileUtils::getInstance().getDataFromFile("pingbi.txt");
    if (!data) {
        return;
    }
    WriteLog("大小%d", static_cast<int>(data->size()));

    // The end of the file ends the last word as a separator would: a list saved without a
    // final newline keeps its last word.
    size_t start = 0;
    for (size_t i = 0; i <= data->size(); ++i) {
        if (i < data->size() && !isSeparator((*data)[i])) {
            continue;
        }
        if (i > start) {
            m_words.push_back(data->substr(start, i - start));
            ++m_count;
        }
        start = i + 1;
    }
    WriteLog("敏感词数量%d", m_count);

    removeDuplicates();
    WriteLog("敏感词数量%d", m_count);
}

// One pass with a set of the words seen so far, so that a long list loads in time linear in
// its size. The words stay in their list nodes, so the views into them stay valid.
void SensitiveWords::removeDuplicates() {
    std::unordered_set<std::string_view> seen;
    seen.reserve(m_words.size());
    for (auto word = m_words.begin(); word != m_words.end();) {
        if (seen.insert(*word).second) {
            ++word;
        } else {
            word = m_words.erase(word);
            --m_count;
        }
    }
}

bool SensitiveWords::containSensitive(const std::string& text) const {
    for (const std::string& word : m_words) {
        if (word.size() <= text.size() && text.find(word) != std::string::npos) {
            WriteLog("发现敏感词: %s", word.c_str());
            return true;
        }
    }
    return false;
}
