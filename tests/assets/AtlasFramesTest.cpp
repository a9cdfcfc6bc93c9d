// Every sprite frame the screens ask for must exist in the atlas the screen loads, and every
// atlas must be loadable: its texture present, no larger than 2048 x 2048, frames inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/assets/ShippedAssets.h"

using assets_test::Atlas;
using assets_test::loadAtlas;

namespace {

std::vector<std::string> withPressed(const std::vector<std::string>& stems) {
    std::vector<std::string> out;
    for (const std::string& s : stems) {
        out.push_back("btn_normal_" + s + ".png");
        out.push_back("btn_pressed_" + s + ".png");
    }
    return out;
}

std::vector<std::string> tileFrames() {
    std::vector<std::string> out;
    for (const char* suit : {"w", "t", "to"}) {
        for (int face = 1; face <= 9; ++face) {
            for (const char* view : {"img_mj_", "img_mj_cp_", "img_mj_cm_", "img_mj_cmt_"}) {
                out.push_back(std::string(view) + std::to_string(face) + "_" + suit + ".png");
            }
        }
    }
    for (const char* back :
         {"img_mj_cbm.png", "img_mj_zbm.png", "img_mj_bm.png", "img_mj_yc.png", "img_mj_zc.png"}) {
        out.push_back(back);
    }
    return out;
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct AtlasCase {
    std::string plist;
    std::vector<std::string> frames;
};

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
    };
}

TEST(AtlasFramesTest, EveryFrameTheScreensAskForIsInItsAtlas) {
    for (const AtlasCase& c : atlasCases()) {
        const Atlas atlas = loadAtlas(c.plist);
        ASSERT_TRUE(atlas.loaded) << c.plist;
        for (const std::string& name : c.frames) {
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
        const std::string rel =
            std::filesystem::relative(entry.path(), assets_test::assetPath("")).string();
        const Atlas atlas = loadAtlas(rel);
        ASSERT_TRUE(atlas.loaded) << rel;
        EXPECT_EQ(atlas.declaredSize, atlas.textureSize) << rel;
        EXPECT_LE(atlas.textureSize.first, 2048) << rel;
        EXPECT_LE(atlas.textureSize.second, 2048) << rel;
        EXPECT_FALSE(atlas.frames.empty()) << rel;
        for (const auto& [name, problem] : atlas.badFrames) {
            ADD_FAILURE() << rel << ": frame " << name << " " << problem;
        }
    }
    EXPECT_GT(atlases, 0);
}

// A frame name is global: two atlases defining one name would show whichever loaded first.
TEST(AtlasFramesTest, NoFrameNameIsDefinedByTwoAtlases) {
    std::map<std::string, std::string> owner;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(assets_test::assetPath("Image"))) {
        if (entry.path().extension() != ".plist") {
            continue;
        }
        const std::string rel =
            std::filesystem::relative(entry.path(), assets_test::assetPath("")).string();
        for (const auto& [name, rect] : loadAtlas(rel).frames) {
            const auto [it, inserted] = owner.emplace(name, rel);
            EXPECT_TRUE(inserted) << name << " in " << rel << " and " << it->second;
        }
    }
}

}  // namespace
