// The shipped word list and name list must suit each other: no computer player may carry
// a name the filter would refuse a human.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/SensitiveWords.h"
#include "profile/UseName.h"
#include "tests/support/TraceCapture.h"

namespace {

// Two to four characters, every one of them a common CJK ideograph (three UTF-8 bytes).
bool isShortChineseName(const std::string& name) {
    if (name.size() % 3 != 0 || name.size() < 6 || name.size() > 12) {
        return false;
    }
    for (size_t i = 0; i < name.size(); i += 3) {
        const auto b0 = static_cast<unsigned char>(name[i]);
        const auto b1 = static_cast<unsigned char>(name[i + 1]);
        const auto b2 = static_cast<unsigned char>(name[i + 2]);
        if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) {
            return false;
        }
        const unsigned code = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        if ((b0 & 0xF0) != 0xE0 || code < 0x4E00 || code > 0x9FFF) {
            return false;
        }
    }
    return true;
}

TEST(ShippedNameFilesTest, EveryNameIsShortChineseAndPassesTheFilter) {
    testutil::TraceCapture trace(MAHJONG_TEST_ASSETS);
    SensitiveWords::instance.load();
    EXPECT_GE(SensitiveWords::instance.count(), 300);
    for (const char* staff : {"管理员", "客服", "官方", "GM", "系统"}) {
        EXPECT_TRUE(SensitiveWords::instance.containSensitive(staff)) << staff;
    }

    UseName::ResetForNextRun();
    UseName::InitPlayerName();
    for (const std::vector<std::string>* list : {&UseName::boyNameList, &UseName::grilsNameList}) {
        EXPECT_GE(list->size(), 60u);
        for (std::string name : *list) {
            // A line of the file starts with a line break and a tab, nothing else.
            if (name.rfind("\n\t", 0) == 0) {
                name.erase(0, 2);
            }
            EXPECT_TRUE(isShortChineseName(name)) << '"' << name << '"';
            EXPECT_FALSE(SensitiveWords::instance.containSensitive(name)) << name;
        }
    }
    UseName::ResetForNextRun();
    SensitiveWords::instance = SensitiveWords();
}

}  // namespace
