// The agreement, privacy and service dialogs over a running screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bridge/HostActivity.h"
#include "engine/render/Label.h"
#include "engine/testing/NodeQuery.h"
#include "engine/ui/BrowserLauncher.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WebView.h"
#include "profile/GameSettings.h"
#include "profile/privacyDialog.h"
#include "profile/serviceDialog.h"
#include "profile/textDialog.h"
#include "profile/webDialog.h"
#include "tests/support/HeadlessScreen.h"

namespace {

// Drives the dialogs over a headless screen that counts the touches and keys reaching it from
// beneath them. The tests show a dialog, find its nodes by name, tap them, and check what opened,
// what closed and which text or address is shown. Settings come from a file in the screen's own
// directory and are read again by GameSettings::reload(). The host and the browser launcher are
// global, so the fixture resets both after each test; the recording host counts requests to quit.
class ExitRecordingHost : public HostActivity {
  public:
    // Only counts the request and answers true, so the test can go on after the decline.
    bool showExitDialog() override {
        ++exitDialogs;
        return true;
    }
    int exitDialogs = 0;
};

class DialogsTest : public ::testing::Test {
  protected:
    // The screen member is built before this body runs, so the reload reads that screen's
    // directory and drops what an earlier test had set.
    DialogsTest() { GameSettings::reload(); }
    ~DialogsTest() override {
        // A test's host is a local object, so the global pointer to it must not survive into the
        // next test.
        SetHostActivity(nullptr);
        engine::ui::setBrowserLauncherForTesting(nullptr);
    }

    engine::Node* find(const char* name) { return engine::findNodeByName(screen.scene(), name); }
    // A deployment that set its own pages and service line.
    void deploy() {
        // The four addresses all differ, so a test can tell the service dialog's pages from the
        // channel pages of the privacy dialog.
        screen.dir.write(GameSettings::kFileName,
                         "user_agreement_url=https://deploy.example/u\n"
                         "privacy_policy_url=https://deploy.example/p\n"
                         "channel_user_agreement_url=https://channel.example/u\n"
                         "channel_privacy_url=https://channel.example/p\n"
                         "service_phone=400-000-0000\n");
        GameSettings::reload();
    }
    std::string text(const char* name) {
        // The cast gives null both for a missing node and for one that is not a label; the
        // returned text then names it in the failure message.
        auto* label = dynamic_cast<engine::Label*>(find(name));
        return label ? label->getString() : "<no label " + std::string(name) + ">";
    }

    testutil::HeadlessScreen screen;
};

// The name serves twice, as the trace label and as the node name looked up after show().
struct DialogCase {
    const char* name;
    std::function<void()> show;
};

const DialogCase kDialogs[] = {
    {"serviceDialog", [] { serviceDialog::Show(); }},
    {"webDialog", [] { webDialog::Show("https://example.com/terms"); }},
    {"privacyDialog", [] { privacyDialog::Show({}); }},
    {"textDialog", [] { textDialog::Show("用户协议", textDialog::kUserAgreementFile); }},
};

TEST_F(DialogsTest, TapsAndKeysStopAtEveryDialog) {
    for (const DialogCase& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        dialog.show();
        screen.bot.advanceFrames(1);
        ASSERT_NE(find(dialog.name), nullptr);
        // Corners and the middle of the bottom edge: no button of any dialog is there.
        for (auto [x, y] : {std::pair{10.f, 10.f}, {950.f, 10.f}, {480.f, 5.f}, {10.f, 530.f}}) {
            ASSERT_TRUE(screen.bot.tap(x, y));
        }
        // The back key has to stop at the dialog in both senses: it neither closes the dialog nor
        // reaches the screen.
        ASSERT_TRUE(screen.bot.keyBack());
        // The counters run on through the whole loop, so they must still be zero after the fourth
        // dialog.
        EXPECT_EQ(screen.touchesBeneath, 0);
        EXPECT_EQ(screen.keysBeneath, 0);
        EXPECT_NE(find(dialog.name), nullptr) << "the back key closed it";
        // Removed by hand so that the next dialog is tested alone and not shielded by this one.
        find(dialog.name)->removeFromParent();
    }
    // Without a dialog the same input reaches the screen.
    screen.bot.tap(10, 10);
    screen.bot.keyBack();
    // This is the control for the zeros above, which would also appear if the input never got as
    // far as the screen.
    EXPECT_EQ(screen.touchesBeneath, 1);
    EXPECT_EQ(screen.keysBeneath, 1);
}

TEST_F(DialogsTest, ServiceDialogShowsTheDefaultVersionWithoutAHostAnswer) {
    deploy();
    SetHostActivity(nullptr);
    serviceDialog::Show();
    EXPECT_EQ(text("version"), "1.0.0");
    // With the deployed settings the label reads 咨询电话：400-000-0000.
    EXPECT_EQ(text("phone"), "咨询电话：" + GameSettings::get().servicePhone);
}

TEST_F(DialogsTest, ServiceRowsOpenTheirPagesAndTheBackArrowCloses) {
    deploy();
    serviceDialog::Show();
    const std::pair<const char*, std::string> rows[] = {
        {"用户协议", GameSettings::get().userAgreementUrl},
        {"隐私协议", GameSettings::get().privacyPolicyUrl},
    };
    for (const auto& [row, address] : rows) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(screen.tap(find(row)));
        auto* web = dynamic_cast<webDialog*>(find("webDialog"));
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->webView()->getURL(), address);
        ASSERT_TRUE(screen.tap(find("close")));
        EXPECT_EQ(find("webDialog"), nullptr);
        // Closing the page must leave the service dialog up, since the next row is tapped in it.
        EXPECT_NE(find("serviceDialog"), nullptr);
    }
    // The version row can be tapped like the others but opens no page.
    ASSERT_TRUE(screen.tap(find("当前版本")));
    EXPECT_EQ(find("webDialog"), nullptr);
    ASSERT_TRUE(screen.tap(find("back")));
    EXPECT_EQ(find("serviceDialog"), nullptr);
    EXPECT_EQ(screen.touchesBeneath, 0);
}

TEST_F(DialogsTest, WebDialogLoadsOnlyWebAddresses) {
    // Two other schemes, an empty address, and a web scheme with no host after it.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "", "http://"}) {
        SCOPED_TRACE(address);
        webDialog* dialog = webDialog::create(address);
        ASSERT_NE(dialog, nullptr);
        // A refused address still gives a dialog, only with nothing loaded, so callers get no null
        // for it.
        EXPECT_EQ(dialog->webView()->getURL(), "");
    }
    EXPECT_EQ(webDialog::create("https://example.com/a")->webView()->getURL(),
              "https://example.com/a");
}

TEST_F(DialogsTest, PrivacyLinksOpenTheChannelPages) {
    deploy();
    privacyDialog::Show({});
    ASSERT_TRUE(screen.tap(find("agreement")));
    auto* web = dynamic_cast<webDialog*>(find("webDialog"));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->webView()->getURL(), GameSettings::get().channelAgreementUrl);
    // Left open, this page would cover the second link, and the next lookup could find it instead
    // of the new one.
    web->removeFromParent();
    ASSERT_TRUE(screen.tap(find("privacy")));
    web = dynamic_cast<webDialog*>(find("webDialog"));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->webView()->getURL(), GameSettings::get().channelPrivacyUrl);
}

TEST_F(DialogsTest, DecliningAsksTheHostToQuitAndTheDialogStays) {
    ExitRecordingHost host;
    SetHostActivity(&host);
    int accepted = 0;
    privacyDialog::Show([&] { ++accepted; });
    ASSERT_TRUE(screen.tap(find("decline")));
    // Declining goes to the host once and does not run the callback.
    EXPECT_EQ(host.exitDialogs, 1);
    EXPECT_EQ(accepted, 0);
    ASSERT_NE(find("privacyDialog"), nullptr);

    // The dialog that stayed is still usable: accepting now runs the callback once, closes it, and
    // asks the host nothing more.
    ASSERT_TRUE(screen.tap(find("accept")));
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(find("privacyDialog"), nullptr);
    EXPECT_EQ(host.exitDialogs, 1);
}

// As shipped no address is set: every link opens the game's own page, whose text scrolls, and
// the service page has no phone line.
TEST_F(DialogsTest, WithoutAddressesTheGamesOwnPagesOpenAndScroll) {
    struct Link {
        std::function<void()> show;
        const char* button;
        const char* heading;
    };
    const Link links[] = {
        {[] { serviceDialog::Show(); }, "用户协议", "四川麻将 用户协议"},
        {[] { serviceDialog::Show(); }, "隐私协议", "四川麻将 隐私协议"},
        {[] { privacyDialog::Show({}); }, "agreement", "四川麻将 用户协议"},
        {[] { privacyDialog::Show({}); }, "privacy", "四川麻将 隐私协议"},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.button);
        link.show();
        // Without a service_phone there is no label node at all, not an empty one.
        EXPECT_EQ(find("phone"), nullptr);
        ASSERT_TRUE(screen.tap(find(link.button)));
        EXPECT_EQ(find("webDialog"), nullptr);
        auto* page = dynamic_cast<textDialog*>(find("textDialog"));
        ASSERT_NE(page, nullptr);
        // rfind with position 0 can match only at the very start, so it gives 0 when the page
        // opens with the heading and npos otherwise.
        EXPECT_EQ(page->text()->getString().rfind(link.heading, 0), 0u);
        EXPECT_GT(page->list()->getMaxScroll(), 0) << "the page is longer than the screen";
        ASSERT_TRUE(screen.tap(find("close")));
        EXPECT_EQ(find("textDialog"), nullptr);
        // Whichever of the two dialogs this link was opened from is removed, so the next link
        // starts on a bare screen.
        for (const char* below : {"serviceDialog", "privacyDialog"}) {
            if (engine::Node* dialog = find(below)) {
                dialog->removeFromParent();
            }
        }
    }
    EXPECT_EQ(screen.touchesBeneath, 0);
    // A page file that cannot be found still opens the dialog, with a notice in place of the text.
    textDialog::Show("用户协议", "pages/absent.txt");
    EXPECT_EQ(dynamic_cast<textDialog*>(find("textDialog"))->text()->getString(),
              "页面暂时无法显示。");
}

TEST_F(DialogsTest, AcceptingWithoutACallbackJustCloses) {
    // The braces leave the callback empty, so accepting must close the dialog without calling it.
    privacyDialog::Show({});
    ASSERT_TRUE(screen.tap(find("accept")));
    EXPECT_EQ(find("privacyDialog"), nullptr);
}

TEST_F(DialogsTest, ScreenshotsShowEveryPicture) {
    serviceDialog::Show();
    screen.bot.advanceFrames(1);
    EXPECT_TRUE(screen.screenshot("service-dialog.png"));
    find("serviceDialog")->removeFromParent();
    privacyDialog::Show({});
    screen.bot.advanceFrames(1);
    EXPECT_TRUE(screen.screenshot("privacy-dialog.png"));
    // The privacy dialog is still open here, so the web and text dialogs are both pictured on top
    // of it.
    webDialog::Show("https://example.com/terms");
    screen.bot.advanceFrames(1);
    EXPECT_TRUE(screen.screenshot("web-dialog.png"));
    find("webDialog")->removeFromParent();
    textDialog::Show("隐私协议", textDialog::kPrivacyPolicyFile);
    screen.bot.advanceFrames(1);
    EXPECT_TRUE(screen.screenshot("text-dialog.png"));
    // One check covers all four pictures. The message after << is evaluated only on failure, so
    // begin() is not dereferenced on an empty set.
    EXPECT_TRUE(screen.missing().empty()) << *screen.missing().begin();
}

}  // namespace
