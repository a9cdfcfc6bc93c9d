/*
 * Turns the kept rounds into a scrolling list and a statistics node, both built once in init and
 * shown by turns. buildRows creates the rows newest first and stores a pointer to each row's round
 * at the same index. A tap travels from the row's listener through openRow to the callback in
 * m_onRowOpened, which by default pushes a replay scene. selectTab decides what is visible, so it
 * can run only after the build steps have filled the members it uses.
 */
#include "lobby/Scene_RoundHistory.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "lobby/LobbyScreens.h"
#include "lobby/Node_HistoryStatistics.h"
#include "lobby/RoundHistoryText.h"
#include "shell/AppDelegate.h"
#include "table/GameDesk.h"
#include "table/GameScene.h"

namespace {

using engine::Vec2;

constexpr float kRowsMargin = 6;
const engine::Size kRowSize(860, 62);
constexpr float kFontSize = 22;
const engine::Color3B kInk(90, 45, 20);
const engine::Color3B kTabInk(255, 240, 200);
// Where each column starts on a row, left-aligned, and its colour.
constexpr float kDateX = 28, kModeX = 190, kFieldX = 320, kCoinsX = 450, kWinX = 610;

// Anchored at the left edge and half height, so texts given the same x line up whatever their
// length. Returns null when the label could not be made, which callers must check.
engine::Label* AddText(engine::Node* parent, const std::string& text, engine::Color3B colour,
                       Vec2 at, float size = kFontSize) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "", size);
    if (label) {
        label->setColor(colour);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(at);
        parent->addChild(label);
    }
    return label;
}

// This screen's tabs carry text captions rather than caption pictures.
void CaptionTab(ButtonEx* tab, const char* title) {
    tab->setTitleText(title);
    tab->setTitleFontSize(24);
    tab->setTitleColor(kTabInk);
}

}  // namespace

bool Scene_RoundHistory::init() {
    if (!Scene::init() || !AppDelegate::getInstance() || !buildPanel() || !buildTabs() ||
        !buildRows()) {
        return false;
    }
    selectTab(Tab::Rounds);
    // Set during init, so a callback given to setOnRowOpened after creation replaces it. The desk
    // joins the scene before the push, and if either object is missing the history simply stays on
    // screen.
    m_onRowOpened = [](const KeptRound& round) {
        GameScene* scene = GameScene::create();
        GameDesk* desk = GameDesk::createReplay(round);
        if (scene && desk) {
            scene->addChild(desk, 0, GameDesk::kName);
            engine::Director::getInstance()->pushScene(scene);
        }
    };
    LeaveOnBackKey(m_frame);
    return true;
}

bool Scene_RoundHistory::buildPanel() {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Mission.plist");
    if (!BuildPanelScreen(this, m_frame, PanelCoins::None)) {
        return false;
    }
    m_list = AddPanelList(m_frame, kRowsMargin);
    if (!m_list) {
        return false;
    }
    m_list->setName("rounds");
    return true;
}

bool Scene_RoundHistory::buildTabs() {
    m_roundsTab = AddPageTab(m_frame, 5.0f / 6);
    m_statisticsTab = AddPageTab(m_frame, 1);
    m_arrow = AddPageArrow(m_frame);
    if (!m_roundsTab || !m_statisticsTab || !m_arrow) {
        return false;
    }
    m_roundsTab->setName("roundsTab");
    m_statisticsTab->setName("statisticsTab");
    CaptionTab(m_roundsTab, "牌局记录");
    CaptionTab(m_statisticsTab, "战绩");
    m_roundsTab->addClickEventListener([this](engine::Ref*) { selectTab(Tab::Rounds); });
    m_statisticsTab->addClickEventListener([this](engine::Ref*) { selectTab(Tab::Statistics); });
    return true;
}

bool Scene_RoundHistory::buildRows() {
    const auto& rounds = AppDelegate::getInstance()->getRoundHistory().rounds();
    // Walks backwards so the round kept last comes first. The stored pointers refer to elements of
    // the history's container, which must stay where they are while rows can be tapped.
    for (auto round = rounds.rbegin(); round != rounds.rend(); ++round) {
        engine::Node* row = makeRow(*round);
        if (!row) {
            return false;
        }
        m_list->pushBackCustomItem(row);
        m_rowRounds.push_back(&*round);
    }
    const engine::Size panel = m_frame.panel->getContentSize();
    m_empty =
        AddText(m_frame.panel, kEmptyText, kInk, Vec2(0.5f * panel.width, 0.5f * panel.height), 28);
    if (!m_empty) {
        return false;
    }
    m_empty->setName("empty");
    // AddText anchors at the left edge; the centre is needed here for the text to sit in the
    // middle of the panel.
    m_empty->setAnchorPoint(Vec2(0.5f, 0.5f));

    AppDelegate& app = *AppDelegate::getInstance();
    auto* statistics = Node_HistoryStatistics::create(
        ReadRoundStatistics(app.getRoundHistory().rounds()), app.getSaveData());
    if (!statistics) {
        return false;
    }
    statistics->setName("statistics");
    statistics->setAnchorPoint(Vec2(0.5f, 1));
    statistics->setPosition(m_list->getPosition());  // on the other tab, where the list stands
    m_frame.panel->addChild(statistics);
    m_statistics = statistics;
    return true;
}

engine::Node* Scene_RoundHistory::makeRow(const KeptRound& round) {
    auto* row = engine::ui::Layout::create();
    if (!row) {
        return nullptr;
    }
    row->setBackGroundImageScale9Enabled(true);
    row->setBackGroundImage("img_rw_bg01.png", engine::ui::Widget::TextureResType::PLIST);
    row->setContentSize(kRowSize);
    const float middle = kRowSize.height / 2;
    const int64_t result = round.results[0];
    const bool texts =
        AddText(row, history_text::Date(round.when), kInk, Vec2(kDateX, middle)) &&
        AddText(row, history_text::ModeName(round.round.mode), kInk, Vec2(kModeX, middle)) &&
        AddText(row, history_text::FieldName(round.round.mode, round.round.base), kInk,
                Vec2(kFieldX, middle)) &&
        AddText(row, history_text::Coins(result), history_text::CoinsColour(result),
                Vec2(kCoinsX, middle)) &&
        AddText(row, history_text::BiggestWin(round), kInk, Vec2(kWinX, middle));
    if (!texts) {
        return nullptr;
    }
    // Read before buildRows appends this round, so the size is the index it will get: the first
    // row sees 0, the third sees 2.
    const size_t index = m_rowRounds.size();
    row->setTouchEnabled(true);
    // Lets touches on a row go on to the list as well, so a drag that starts there can scroll it.
    row->setSwallowTouches(false);
    row->addClickEventListener([this, index](engine::Ref*) { openRow(index); });
    return row;
}

void Scene_RoundHistory::openRow(size_t index) {
    // The callback may have been set to an empty function, and calling one would throw.
    if (index < m_rowRounds.size() && m_onRowOpened && AcceptsInput(this)) {
        m_onRowOpened(*m_rowRounds[index]);
    }
}

void Scene_RoundHistory::selectTab(Tab tab) {
    m_tab = tab;
    for (Tab each : {Tab::Rounds, Tab::Statistics}) {
        ShowPageTab(tabButton(each), each == tab, m_arrow);
    }
    m_list->setVisible(tab == Tab::Rounds);
    // With no rounds kept, the first tab shows this text; on the statistics tab it stays hidden
    // even then.
    m_empty->setVisible(tab == Tab::Rounds && m_rowRounds.empty());
    m_statistics->setVisible(tab == Tab::Statistics);
}
