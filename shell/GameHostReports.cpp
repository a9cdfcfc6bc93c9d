/*
 * Turns the host's reports into game state: a purchase changes the player record, and a list of
 * integers changes the switches in HttpData. The integers carry no names, so a value's position
 * alone decides which setter in the table receives it.
 */
#include "shell/GameHostReports.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/WriteLog.h"
#include "shell/HttpData.h"
#include "shell/ProductTable.h"
#include "shell/SaveData.h"

namespace {

// The host's list, element by element, in the order the host writes it.
using SwitchSetter = void (*)(HttpData&, int);
// Inserting or swapping entries would send the host's values to the wrong switches. Flags take any
// nonzero value as true, the others keep the number: a 2 in second place shows gold, a 2 in third
// place is stored as 2.
constexpr SwitchSetter kSwitchSetters[] = {
    [](HttpData& d, int v) { d.setIsShowKey(v != 0); },
    [](HttpData& d, int v) { d.setIsShowGold(v != 0); },
    [](HttpData& d, int v) { d.setIsShowStart(v); },
    [](HttpData& d, int v) { d.setIsShowIcon(v != 0); },
    [](HttpData& d, int v) { d.setIsShowEnd(v); },
    [](HttpData& d, int v) { d.setIsShowBuy(v != 0); },
    [](HttpData& d, int v) { d.setIsShowRecmd(v); },
    [](HttpData& d, int v) { d.setIsShowFen(v); },
    [](HttpData& d, int v) { d.setIsShowJieRi(v); },
};
constexpr size_t kSwitchCount = std::size(kSwitchSetters);

std::string JoinValues(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

}  // namespace

void GameHostReports::purchaseCompleted(int productId) {
    if (IsKnownProduct(productId)) {
        m_record.addCoins(CoinsForProduct(productId));
        // The queue takes the product id, not the coins, which are already credited.
        m_record.m_paidGiftQueue.push_back(productId);
    }
    m_record.save();
}

void GameHostReports::remoteSwitchesArrived(const std::vector<int>& values) {
    HttpData& data = *HttpData::getInstance();
    data.setIsReturn(true);
    // Four values set the first four switches; twelve values set nine and the last three are
    // ignored.
    const size_t used = std::min(values.size(), kSwitchCount);
    for (size_t i = 0; i < used; ++i) {
        kSwitchSetters[i](data, values[i]);
    }
    if (values.size() < kSwitchCount) {
        WriteLog("dealParamList: %zu of %zu values [%s], the other switches keep their values",
                 values.size(), kSwitchCount, JoinValues(values).c_str());
    }
}
