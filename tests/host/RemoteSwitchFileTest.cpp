/*
 * Checks how the host reads a small text file of integers and passes them to the game's HttpData.
 * The first test calls the parser directly with a table of texts, where one bad token discards the
 * whole list. The other two start a host, ask it to deliver and run a frame before they look at
 * HttpData.
 */
#include <optional>
#include <string>
#include <vector>

#include "host/RemoteSwitchFile.h"
#include "host/SmallFile.h"
#include "tests/host/HostFixture.h"

namespace {

using RemoteSwitchFileTest = HostFixture;

TEST_F(RemoteSwitchFileTest, ReadsIntegersOrNothing) {
    using List = std::optional<std::vector<int>>;
    const struct {
        std::string text;
        List values;
    } cases[] = {
        {"1 0 3 0 7 0 9 9 9\n", List({1, 0, 3, 0, 7, 0, 9, 9, 9})},
        {"# switches\n1,0, 3\r\n-1\t2 # the rest\n", List({1, 0, 3, -1, 2})},
        {"2147483647,-2147483648", List({2147483647, -2147483648})},
        {"", std::nullopt},
        {"# nothing but a comment\n", std::nullopt},
        {"1 2 x", std::nullopt},
        {"1 2x 3", std::nullopt},
        {"1 2.5", std::nullopt},
        {"+1", std::nullopt},
        {"2147483648", std::nullopt},
        {"\xff\xfe 1", std::nullopt},
        {std::string(kSmallFileLimit + 1, ' ') + "1", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string path = m_dir.write(kRemoteSwitchFileName, c.text);
        EXPECT_EQ(ReadRemoteSwitchFile(path), c.values) << c.text.substr(0, 40);
    }
    // A file that is absent gives the same answer as one without a number.
    EXPECT_EQ(ReadRemoteSwitchFile(m_dir.path() + "missing.txt"), std::nullopt);
}

TEST_F(RemoteSwitchFileTest, HostDeliversTheFileOnceAtStartUp) {
    m_dir.write(kRemoteSwitchFileName, "1 0 3 0 7 0 9 9 9\n");
    startHost().deliverRemoteSwitches();
    frame();
    HttpData& data = *HttpData::getInstance();
    EXPECT_TRUE(data.getIsReturn());
    EXPECT_EQ(data.getIsShowStart(), 3);
    EXPECT_FALSE(data.getIsShowBuy());

    // The third integer is the one read back as getIsShowStart. This file holds 5 there, so a
    // second delivery would show as 5 instead of 3.
    m_dir.write(kRemoteSwitchFileName, "0 0 5\n");
    host->deliverRemoteSwitches();
    frame();
    EXPECT_EQ(data.getIsShowStart(), 3) << "delivered once only";
}

TEST_F(RemoteSwitchFileTest, WithoutTheFileTheDefaultsStand) {
    startHost().deliverRemoteSwitches();
    frame();
    EXPECT_FALSE(HttpData::getInstance()->getIsReturn());
    EXPECT_EQ(HttpData::getInstance()->getIsShowStart(), 2);
}

}  // namespace
