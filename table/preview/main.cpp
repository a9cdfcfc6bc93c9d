// table-preview: renders the table views laid out by hand into PNG files, one per case and
// screen shape, for looking at the layout. Usage: table-preview [OUTPUT_DIR] [ASSETS_DIR]
// (defaults: the current folder and the source tree's assets). Lists any missing picture and
// fails when there is one.
#include <cstdio>
#include <string>

#include "engine/render/MissingPictures.h"
#include "engine/scene/Director.h"
#include "engine/testing/Automation.h"
#include "engine/testing/HeadlessStage.h"
#include "profile/Preferences.h"
#include "shell/Layer_MessageBox.h"
#include "shell/Sprite_MessageBox.h"
#include "table/preview/FullTable.h"

namespace {
// One row of kShots: which table to build, at which screen height, and what to do to it before the
// picture is taken. The rows of height 720 carry 4x3 in their names. A row that stops after the
// height gets the bare table at normal size, as the last two members have defaults.
struct Shot {
    const char* name;
    table_preview::TableLayoutCase layout;
    float height;
    // Drawn on top of the table: the leave-table question and a message strip, or claim
    // animations half-way through.
    void (*extra)(engine::Scene*, const table_preview::TableViews&) = nullptr;
    // With the larger tiles and text of the preferences.
    bool large = false;
};

// Centres the strip at three quarters of the visible height, which is y = 405 on a height of 540.
// A box whose create() returns null is left out, and the rest of the picture is still taken.
void addDialogs(engine::Scene* scene, const table_preview::TableViews&) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    if (Sprite_MessageBox* strip = Sprite_MessageBox::create()) {
        strip->setPosition(size.width / 2, 0.75f * size.height);
        scene->addChild(strip);
        strip->showMessage("有1家先胡了！\n牌局继续，血战到底！", 2, false);
    }
    if (Layer_MessageBox* dialog = Layer_MessageBox::create()) {
        dialog->m_text->setString(
            "当前游戏正在进行，未胡玩家退出将被扣\n分，已胡玩家退出不扣分，是否退出？");
        dialog->m_modal = true;
        // The explicit order of 20000 keeps the question above the table and the strip, which is
        // added without an order.
        scene->addChild(dialog, 20000);
    }
}

// Gives each first argument from 0 to 3 one mark, so that a single picture shows a peng, a gang
// and both kinds of win.
void playClaims(engine::Scene*, const table_preview::TableViews& views) {
    views.marks->SetMarkAction(1, CMD_PENG, 0);
    views.marks->SetMarkAction(3, CMD_ZHI_GANG, 0);
    views.marks->SetMarkAction(0, CMD_HU, HM_DIANPAO);
    views.marks->SetMarkAction(2, CMD_HU, HM_ZIMO);
    // Time moves only after all four marks are set, so they are caught at the same moment. main
    // takes the screenshot as soon as this returns.
    engine::Automation().advance(0.5);
}
void addTingPanel(engine::Scene* scene, const table_preview::TableViews&) {
    table_preview::addWidestTingPanel(scene);
}

// The name is also the output file name, so it must stay unique or a later row overwrites an
// earlier picture. Members are filled by position: a row that sets large has to write nullptr for
// extra first.
constexpr Shot kShots[] = {
    {"table-fullest.png", table_preview::TableLayoutCase::Fullest, 540},
    {"table-fullest-4x3.png", table_preview::TableLayoutCase::Fullest, 720},
    {"table-full-hands.png", table_preview::TableLayoutCase::FullHands, 540},
    {"table-full-hands-4x3.png", table_preview::TableLayoutCase::FullHands, 720},
    {"table-after-wins.png", table_preview::TableLayoutCase::AfterWins, 540},
    {"table-mixed-hands.png", table_preview::TableLayoutCase::Mixed, 540},
    {"table-mixed-hands-4x3.png", table_preview::TableLayoutCase::Mixed, 720},
    {"table-overflow.png", table_preview::TableLayoutCase::Overflow, 540},
    {"table-leave-dialog.png", table_preview::TableLayoutCase::FullHands, 540, addDialogs},
    {"table-claims.png", table_preview::TableLayoutCase::Mixed, 540, playClaims},
    {"table-revealed.png", table_preview::TableLayoutCase::Revealed, 540},
    {"table-revealed-4x3.png", table_preview::TableLayoutCase::Revealed, 720},
    {"table-ting-panel.png", table_preview::TableLayoutCase::Overflow, 540, addTingPanel},
    {"table-ting-panel-4x3.png", table_preview::TableLayoutCase::Overflow, 720, addTingPanel},
    {"table-large-fullest.png", table_preview::TableLayoutCase::Fullest, 540, nullptr, true},
    {"table-large-fullest-4x3.png", table_preview::TableLayoutCase::Fullest, 720, nullptr, true},
    {"table-large-mixed-hands.png", table_preview::TableLayoutCase::Mixed, 540, nullptr, true},
    {"table-large-revealed-4x3.png", table_preview::TableLayoutCase::Revealed, 720, nullptr, true},
    {"table-large-after-wins.png", table_preview::TableLayoutCase::AfterWins, 540, nullptr, true},
};
}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? std::string(argv[1]) + "/" : "";
    const std::string assets = argc > 2 ? argv[2] : MAHJONG_ASSETS;
    int failures = 0;
    for (const Shot& shot : kShots) {
        // Assigned on every pass, since the preferences outlive the stage and a large row would
        // otherwise affect the rows after it. It comes before the table is built, so that code
        // reading it during the build sees this row's value.
        Preferences::current().largeTiles = shot.large;
        engine::HeadlessStage stage({assets, shot.height});
        table_preview::layFelt(stage.scene());
        const table_preview::TableViews views =
            table_preview::buildTable(stage.scene(), shot.layout);
        // Runs after buildTable because playClaims needs the views it returned.
        if (shot.extra) {
            shot.extra(stage.scene(), views);
        }
        const std::string path = out + shot.name;
        if (!stage.screenshot(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            // A failed write is counted and the loop goes on, so one run reports the trouble of
            // all rows.
            ++failures;
        }
        for (const std::string& name : engine::missingPictures()) {
            std::fprintf(stderr, "%s: missing %s\n", shot.name, name.c_str());
            ++failures;
        }
        std::printf("%s\n", path.c_str());
    }
    // The count is reduced to 0 or 1 because a POSIX exit status keeps only its low eight bits:
    // 256 failures would read as success.
    return failures == 0 ? 0 : 1;
}
