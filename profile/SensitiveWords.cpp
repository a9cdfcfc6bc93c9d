#include "profile/SensitiveWords.h"

#include <optional>

#include "bridge/log/WriteLog.h"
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

    size_t start = 0;
    for (size_t i = 0; i < data->size(); ++i) {
        if (!isSeparator((*data)[i])) {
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

void SensitiveWords::removeDuplicates() {
    for (auto word = m_words.begin(); word != m_words.end(); ++word) {
        for (auto later = std::next(word); later != m_words.end();) {
            if (*later == *word) {
                later = m_words.erase(later);
                --m_count;
            } else {
                ++later;
            }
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
