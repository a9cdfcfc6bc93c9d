// Every sprite frame the screens ask for must exist in the atlas the screen loads, and every
// atlas must be loadable: its texture present, no larger than 2048 x 2048, frames inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "rules/CommonFunction.h"
#include "tests/assets/ShippedAssets.h"

using assets_test::Atlas;
using assets_test::loadAtlas;

namespace {

// Each stem gives two names: "back" becomes btn_normal_back.png and btn_pressed_back.png. A button
// checked for just one of the two, such as btn_normal_jb.png, is written out in the table instead.
std::vector<std::string> withPressed(const std::vector<std::string>& stems) {
    std::vector<std::string> out;
    for (const std::string& s : stems) {
        out.push_back("btn_normal_" + s + ".png");
        out.push_back("btn_pressed_" + s + ".png");
    }
    return out;
}

// Every name the tile lookup can give, over all picture codes (past the last one too, where
// it falls back to a back) and all 27 tiles.
std::vector<std::string> tileFrames() {
    std::vector<std::string> out;
    // 32 picture codes by 27 tiles give 864 names. Repeats are harmless, as each name is just
    // looked up in the atlas.
    for (CARDTYPE type = 0; type <= 31; ++type) {
        for (uint8_t tile = 0; tile < 27; ++tile) {
            out.push_back(CommonFunction::GetImageByByte(type, tile));
        }
    }
    return out;
}

// Coin pictures are built from the day: "img_qd_jb" + day for today and coming days,
// "img_qd_jb0" + day for days already passed.
std::vector<std::string> signInFrames() {
    std::vector<std::string> out = {"img_qd_bg.png",      "img_mrdl_up.png", "img_qd_bg01.png",
                                    "img_qd_bg02.png",    "img_qd_bg03.png", "img_qd_bg04.png",
                                    "img_qd_bg05.png",    "img_qd_bg06.png", "img_qd_bgBar.png",
                                    "img_qd_zi_gxhd.png", "img_qd_zi_jb.png"};
    // Day 3 adds img_qd_jb3.png and img_qd_jb03.png, since either form may be shown. With the 11
    // fixed names above that makes 25.
    for (int day = 1; day <= 7; ++day) {
        out.push_back("img_qd_jb" + std::to_string(day) + ".png");
        out.push_back("img_qd_jb0" + std::to_string(day) + ".png");
    }
    return out;
}

// The first list is taken by value, so the function appends to its own copy and the caller's lists
// stay as they were.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One atlas, as a path relative to the asset folder, and the frame names that must be found in it.
struct AtlasCase {
    std::string plist;
    std::vector<std::string> frames;
};

// This table is kept by hand: a frame that a screen starts to use is checked once its name is
// added here, under the atlas that should hold it. An atlas below Image without an entry still
// goes through the loadable test, which walks the folder.
std::vector<AtlasCase> atlasCases() {
    return {
        {"Image/MahjongTiles.plist", tileFrames()},
        {"Image/Common.plist",
         concat(withPressed({"+", "x", "back", "sz", "lvse", "lanse", "huangse", "huise",
                             "currentPage", "nonCurrentPage"}),
                {"img_zjm_bg.png", "messagebox.png", "img_zjm_jb_bg.png", "btn_normal_jb.png",
                 "img_rw_bg.png", "img_rw_jiantou.png", "img_ddz_jb_jia.png", "img_ddz_jb_jian.png",
                 "img_sz_bg.png", "img_tk_ding.png", "img_sz_zi_sz.png", "img_sz_bg01.png",
                 "img_sz_bg02.png", "img_sz_bg03.png", "img_sz_bg04.png", "img_sz_djt_bg.png",
                 "img_sz_djt.png", "dice_1.png"})},
        {"Image/Playing.plist",
         {"img_yxz_bg.png",       "img_yxz_grass.png",     "img_yxz_grass0.png",
          "img_yxz_zi_sy.png",    "img_yxz_zi_xzdd.png",   "img_yxz_zi_xlch.png",
          "img_yxz_zi_d.png",     "img_yxz_zi_jiao.png",   "img_yxz_bg06.png",
          "img_yxz_tx_nan.png",   "img_yxz_tx_nv.png",     "img_yxz_zi_wan.png",
          "img_yxz_zi_tiao.png",  "img_yxz_zi_tong.png",   "img_yxz_zi_hu.png",
          "img_yxz_zi_zm.png",    "img_yxz_zi_zhuang.png", "img_yxz_xqz.png",
          "img_yxz_xqz01.png",    "img_yxz_bg_dq.png",     "img_yxz_zi_dq.png",
          "img_yxz_zi_guo.png",   "img_yxz_zi_guo1.png",   "img_yxz_zi_peng.png",
          "img_yxz_zi_peng1.png", "img_yxz_zi_gang.png",   "img_yxz_zi_gang1.png",
          "img_yxz_zi_hu0.png",   "img_yxz_zi_hu1.png",    "img_yxz_zi_wan0.png",
          "img_yxz_zi_wan1.png",  "img_yxz_zi_tiao0.png",  "img_yxz_zi_tiao1.png",
          "img_yxz_zi_tong0.png", "img_yxz_zi_tong1.png",  "img_yxz_bg01.png",
          "img_yxz_bg02.png",     "img_yxz_bg_jh.png",     "img_yxz_bg_sz.png",
          "img_yxz_zi_jh.png",    "img_yxz_zi_cx.png",     "img_yxz_zi_cx01.png",
          "img_yxz_zi_qd.png",    "img_yxz_zi_qd01.png"}},
        {"Image/Login.plist", {"logo_vo.png", "zhonggao.png"}},
        {"Image/zu/zuPng.plist", {"btn_start_game.png"}},
        {"Image/privacy.plist",
         {"img_diban2.png", "img_wenzi.png", "img_wenzi2.png", "btn_wenzi3.png", "btn_wenzi4.png",
          "btn_wenzi5.png", "btn_diban.png", "img_wenzi6.png", "dyAddBtn.png", "line.png",
          "arow_big.png", "arow_small.png"}},
        {"Image/SceneMain.plist",
         concat(withPressed({"xzdd", "xlch", "sc", "rw", "fk"}),
                {"img_zjm_bg_zz.png", "img_zjm_bg_zz02.png", "btn_normal_hlc_mn.png",
                 "img_zjm_bg_dl.png", "img_zjm_ksyx.png", "img_zjm_ksyx01.png",
                 "img_headimage_male.png", "img_headimage_female.png"})},
        {"Image/GiftBag.plist",
         concat(withPressed({"lb"}),
                {"img_lb_xslb.png", "img_lb_xslb01.png", "img_lb_fhlb.png", "img_lb_fhlb01.png",
                 "img_lb_bg01.png", "img_lb_bg02.png", "img_lb_bg03.png", "img_lb_bg04.png"})},
        {"Image/Mall.plist",
         {"btn_normal_sc_bg.png", "img_sc_bg.png", "img_sc_yy.png", "img_sc_jinbi01.png",
          "img_sc_jinbi02.png", "img_sc_jinbi03.png", "img_sc_jinbi04.png", "img_sc_bar.png",
          "img_sc_zi_q.png", "img_sc_zi_gm.png", "img_sc_zi_gm01.png", "img_sc_zi_jb.png",
          "img_sc_zi_jb02.png"}},
        {"Image/BloodFightToEnd.plist",
         concat(withPressed({"xzdd_xsc", "xzdd_gsc", "xzdd_zsc", "xzdd_qsc"}),
                {"img_xzdd_bg.png", "img_xzdd_zi_xzdd.png"})},
        {"Image/BloodFlowLikeRiver.plist",
         concat(withPressed({"xlch_cjc", "xlch_gsc", "xlch_wzc", "xlch_cqc"}),
                {"img_xlch_zi_xlch.png"})},
        {"Image/LayerWinLose.plist",
         {"img_sl_zi_ckxq.png", "img_sl_zi_ckxq01.png", "img_sl_zi_zyyj.png",
          "img_sl_zi_zyyj01.png"}},
        {"Image/ViewDetail.plist",
         {"img_slxq_bg.png", "img_sbxq_bg.png", "img_sl.png", "img_sb.png", "img_line.png",
          "img_slxq_bg2.png", "img_slxq_bg1.png"}},
        {"Image/SignIn.plist", signInFrames()},
        {"Image/Mission.plist",
         {"img_rw_bg01.png", "img_rw_jb.png", "img_rw_djt_bg.png", "img_rw_djt.png",
          "img_rw_zi_rc.png", "img_rw_zi_rc02.png", "img_rw_zi_cz.png", "img_rw_zi_cz02.png",
          "img_rw_zi_qd.png", "img_rw_zi_qd01.png", "img_rw_zi_qzrw.png", "img_rw_zi_qzrw01.png"}},
        {"Image/Bankruptcy.plist",
         {"img_pcl_bg.png", "img_pcl_bg03.png", "img_pcl_bg04.png", "img_pcl_bg01.png",
          "img_pcl_zi_.png", "img_pcl_zi_1.png", "img_pcl_zi_2.png", "img_pcl_zi_lq.png",
          "img_pcl_zi_lq01.png"}},
        {"Image/MessageBox.plist",
         {"img_tck_bg.png", "img_tck_zi_wxts.png", "img_tck_zi_qr.png", "img_tck_zi_qr01.png",
          "img_tck_zi_qx.png", "img_tck_zi_qx01.png"}},
        {"Image/PersonalInfo.plist",
         {"img_grxx_zi_grxx.png", "img_grxx_bg02.png", "img_grxx_bg03.png", "img_grxx_bg_wxz.png",
          "img_grxx_bg_xz.png", "img_grxx_nan.png", "img_grxx_nv.png"}},
        {"Image/Help.plist",
         {"img_bz_bg.png", "img_bz_rw.png", "img_bz_zi_cjwt.png", "img_bz_zi_cjwt02.png",
          "img_bz_zi_jbwf.png", "img_bz_zi_jbwf02.png", "img_bz_zi_fxjs.png",
          "img_bz_zi_fxjs02.png"}},
    };
}

TEST(AtlasFramesTest, EveryFrameTheScreensAskForIsInItsAtlas) {
    for (const AtlasCase& c : atlasCases()) {
        const Atlas atlas = loadAtlas(c.plist);
        // An atlas that does not load ends the test here, while a missing frame is reported and
        // the search goes on, so one run lists all missing names of the atlases it reaches.
        ASSERT_TRUE(atlas.loaded) << c.plist;
        for (const std::string& name : c.frames) {
            // A rotated frame or one outside the texture still counts as present here, because
            // loadAtlas keeps its rectangle; the next test reports it. A frame without four
            // numbers is not stored and shows up as missing.
            EXPECT_EQ(atlas.frames.count(name), 1u) << name << " missing from " << c.plist;
        }
    }
}

TEST(AtlasFramesTest, EveryAtlasIsLoadableAndWithinTheTextureLimit) {
    int atlases = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(assets_test::assetPath("Image"))) {
        if (entry.path().extension() != ".plist") {
            continue;
        }
        ++atlases;
        // loadAtlas puts the asset folder in front itself, so the path must be cut back to the
        // form the table uses, such as Image/Help.plist.
        const std::string rel =
            std::filesystem::relative(entry.path(), assets_test::assetPath("")).string();
        const Atlas atlas = loadAtlas(rel);
        ASSERT_TRUE(atlas.loaded) << rel;
        // loadAtlas measures the frames against the PNG's real size, so a stale size in the plist
        // would not show up among the bad frames.
        EXPECT_EQ(atlas.declaredSize, atlas.textureSize) << rel;
        EXPECT_LE(atlas.textureSize.first, 2048) << rel;
        EXPECT_LE(atlas.textureSize.second, 2048) << rel;
        EXPECT_FALSE(atlas.frames.empty()) << rel;
        // loadAtlas has already judged the frames; its findings become failures that do not stop
        // the loop, so every bad frame of the atlas is listed.
        for (const auto& [name, problem] : atlas.badFrames) {
            ADD_FAILURE() << rel << ": frame " << name << " " << problem;
        }
        // filtering samples a pixel beyond the edge: neighbours need 2 transparent pixels between
        // them
        for (auto a = atlas.frames.begin(); a != atlas.frames.end(); ++a) {
            // Starting after a compares each pair once and no frame with itself: 100 frames take
            // 4950 comparisons.
            for (auto b = std::next(a); b != atlas.frames.end(); ++b) {
                const assets_test::Rect& p = a->second;
                const assets_test::Rect& q = b->second;
                // A gap along one axis is enough. A frame at x 0 with width 10 covers pixels 0 to
                // 9, so a neighbour beside it may start at x 12 but not at 11. Two names for the
                // same rectangle fail too.
                const bool apart = p.x + p.width + 2 <= q.x || q.x + q.width + 2 <= p.x ||
                                   p.y + p.height + 2 <= q.y || q.y + q.height + 2 <= p.y;
                EXPECT_TRUE(apart) << rel << ": " << a->first << " and " << b->first << " touch";
            }
        }
    }
    // Without an atlas in the folder the loop above would check nothing and pass.
    EXPECT_GT(atlases, 0);
}

// Pictures the screens load as files rather than frames.
TEST(AtlasFramesTest, EveryPictureLoadedAsAFileExists) {
    // pngSize gives a value when the file starts with a PNG header, so this asks for more than
    // existence but does not decode the pixels.
    EXPECT_TRUE(assets_test::pngSize("Image/JoinRoom/img_jrfj_bg.png").has_value());
    // the help list is 620 wide; a wider page would be cut off
    for (const char* page : {"Image/Help/FamiliarQuestion.png", "Image/Help/BasicPlay.png",
                             "Image/Help/CaculateFan.png"}) {
        const auto size = assets_test::pngSize(page);
        ASSERT_TRUE(size.has_value()) << page;
        // Exactly 620, so a narrower page fails as well; the height is free.
        EXPECT_EQ(size->first, 620) << page;
    }
}

// A frame name is global: two atlases defining one name would show whichever loaded first.
TEST(AtlasFramesTest, NoFrameNameIsDefinedByTwoAtlases) {
    // Maps each frame name to the first atlas found to define it.
    std::map<std::string, std::string> owner;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(assets_test::assetPath("Image"))) {
        if (entry.path().extension() != ".plist") {
            continue;
        }
        const std::string rel =
            std::filesystem::relative(entry.path(), assets_test::assetPath("")).string();
        // The loop runs over a member of a temporary, which keeps the whole Atlas alive until the
        // loop ends. An atlas that does not load brings no frames and passes here; the loadable
        // test reports it.
        for (const auto& [name, rect] : loadAtlas(rel).frames) {
            // emplace leaves an existing entry alone, so on a clash the iterator points to the
            // first owner and the message names both atlases. The directory order is unspecified,
            // so which atlas counts as first may differ between machines.
            const auto [it, inserted] = owner.emplace(name, rel);
            EXPECT_TRUE(inserted) << name << " in " << rel << " and " << it->second;
        }
    }
}

}  // namespace
