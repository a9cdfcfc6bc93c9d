// The ways into a round: a chosen field, the quick start, and the bankruptcy check before them.
#include <algorithm>
#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "lobby/Layer_Bankruptcy.h"
#include "lobby/Scene_BloodFightToEnd.h"
#include "lobby/Scene_BloodFlowLikeRiver.h"
#include "lobby/Scene_Field.h"
#include "lobby/Scene_Main.h"
#include "shell/AppDelegate.h"
#include "shell/PanelFit.h"
#include "shell/Sprite_MessageBox.h"
#include "table/GameDesk.h"
#include "table/GameScene.h"

namespace {

constexpr float kMessageSeconds = 2;
constexpr int kAidZOrder = 10;

SaveData& Record() {
    return AppDelegate::getInstance()->getSaveData();
}

// Every field of the modes the quick start may choose (0: both), mode 1 first.
std::vector<Scene_Main::FieldAttr> QuickStartFields(int32_t mode) {
    // A getter returns false for the first level it does not have, which ends the loop, so the
    // number of fields is not fixed here. A mode other than 0, 1 or 2 collects nothing and gives
    // an empty list.
    std::vector<Scene_Main::FieldAttr> fields;
    auto collect = [&](bool (*getFieldAttr)(int32_t, Scene_Main::FieldAttr&)) {
        Scene_Main::FieldAttr attr;
        for (int32_t level = 0; getFieldAttr(level, attr); ++level) {
            fields.push_back(attr);
        }
    };
    if (mode == 0 || mode == 1) {
        collect(&Scene_BloodFightToEnd::getFieldAttr);
    }
    if (mode == 0 || mode == 2) {
        collect(&Scene_BloodFlowLikeRiver::getFieldAttr);
    }
    return fields;
}

// The fields of the modes the quick start may choose, mode 1 first, that admit `coins`.
std::vector<Scene_Main::FieldAttr> QuickStartCandidates(int32_t mode, int32_t coins) {
    std::vector<Scene_Main::FieldAttr> candidates;
    for (const Scene_Main::FieldAttr& field : QuickStartFields(mode)) {
        // Both limits are inclusive: a field from 1000 to 5000 admits 1000 and 5000 but not 999.
        if (field.minCoins <= coins && coins <= field.maxCoins) {
            candidates.push_back(field);
        }
    }
    return candidates;
}

}  // namespace

// Does not compare the player's coins with the limits; it just passes them to the desk. Choosing a
// field that admits the player is up to the caller.
bool Scene_Main::playGameAtOnce(int32_t mode, uint16_t baseStake, int32_t minCoins,
                                int32_t maxCoins) {
    WriteLog("立刻开始游戏！！！！%d %d %d %d", mode, baseStake, minCoins, maxCoins);
    engine::Director* director = engine::Director::getInstance();
    // A second tap before the first table has opened must not stack a second one.
    if (director->isSceneChangePending()) {
        WriteLog("界面切换中, 不开新牌桌");
        return false;
    }
    GameScene* scene = GameScene::create();
    GameDesk* desk = GameDesk::createGameDesk(mode, baseStake, minCoins, maxCoins);
    // Both halves are tested before they are joined, so a table lacking either is not pushed.
    if (!scene || !desk) {
        WriteLog("牌桌创建失败");
        return false;
    }
    // The desk is attached before the push, so the scene is complete when it enters.
    scene->addChild(desk, 0, GameDesk::kName);
    director->pushScene(scene);
    return true;
}

bool Scene_Main::playGameAtOnceRandom(int32_t mode) {
    const std::vector<FieldAttr> candidates = QuickStartCandidates(mode, Record().m_coins);
    const int32_t count = static_cast<int32_t>(candidates.size());
    WriteLog("可进入的场数为%d", count);
    // Has to come before the draw: with no candidates the range would be 0 to -1.
    if (count == 0) {
        WriteLog("无可进入场数");
        return false;
    }
    // A single candidate is taken without drawing from the shared generator. With three, the index
    // is drawn from 0 to 2.
    const FieldAttr& field = candidates[count == 1 ? 0 : engine::randomInt(0, count - 1)];
    WriteLog("正在入场,模式%d,等级%d,底注%d,最小%d,最大%d", field.mode, field.level,
             field.baseStake, field.minCoins, field.maxCoins);
    // The stake is narrowed to 16 bits, so a field's baseStake must not exceed 65535.
    return playGameAtOnce(field.mode, static_cast<uint16_t>(field.baseStake), field.minCoins,
                          field.maxCoins);
}

std::string Scene_Main::quickStartRefusal(int32_t mode) {
    const std::vector<FieldAttr> fields = QuickStartFields(mode);
    const int32_t coins = Record().m_coins;
    if (fields.empty() || !QuickStartCandidates(mode, coins).empty()) {
        return "";
    }
    // The list is known not to be empty here, so the iterator can be dereferenced. Among equal
    // minimums the first field wins.
    const auto cheapest = std::min_element(
        fields.begin(), fields.end(),
        [](const FieldAttr& a, const FieldAttr& b) { return a.minCoins < b.minCoins; });
    // No field admits the player, yet the coins reach the lowest minimum, so "too few" would be
    // untrue. With fields of 100 to 500 and 1000 to 5000, a player holding 700 ends here.
    if (coins >= cheapest->minCoins) {
        return "";
    }
    return Scene_Field::tooFewCoinsMessage(coins, cheapest->minCoins);
}

// The result tells whether the player is short of coins, not whether anything was shown: 1 also
// comes back when the panel is already open, cannot be created or has no parent. Holding exactly
// minCoins counts as enough.
int Scene_Main::showBankruptcyLayer(int32_t minCoins, engine::Node* parent,
                                    Sprite_MessageBox* messageBox) {
    const SaveData& record = Record();
    if (record.m_coins >= minCoins) {
        return 0;
    }
    if (record.m_bankruptcyAidLeft != 0) {
        // One panel at a time, however often the check runs while it is open.
        if (parent && !parent->getChildByName(Layer_Bankruptcy::kName)) {
            if (Layer_Bankruptcy* panel = Layer_Bankruptcy::create()) {
                parent->addChild(panel, kAidZOrder, Layer_Bankruptcy::kName);
                FitPanelToScreen(panel);
            } else {
                WriteLog("破产补助界面创建失败");
            }
        }
        return 1;
    }
    if (messageBox) {
        messageBox->showMessage("进入该场至少需要" + std::to_string(minCoins) +
                                    "金币\n不好意思，破产补助一天最多能领2次\n今天您已经领完了，"
                                    "请充值或明天再来吧",
                                kMessageSeconds, false);
    }
    return 1;
}
