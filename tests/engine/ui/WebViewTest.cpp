/*
 * Checks which addresses may be handed to the browser and that the view's button hands over the
 * loaded one. A replacement launcher records addresses in place of opening them, so both tests
 * read the same list.
 */
#include "engine/ui/WebView.h"

#include "engine/ui/BrowserLauncher.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class WebViewTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::ui::setBrowserLauncherForTesting([this](const std::string& address) {
            opened_.push_back(address);
            return true;
        });
    }
    void TearDown() override {
        // The launcher captures this fixture, so it is taken out before the fixture goes away.
        engine::ui::setBrowserLauncherForTesting(nullptr);
        UiFixture::TearDown();
    }
    std::vector<std::string> opened_;
};

TEST_F(WebViewTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool openable;
    };
    // The scheme matches in either case, but something must follow it, and a space or newline
    // inside rules the address out.
    for (Case c :
         {Case{"https://example.com/privacy.html", true}, Case{"HTTP://example.com", true},
          Case{"https://", false}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"-h", false}, Case{"https://a b", false},
          Case{"https://a\nb", false}, Case{"", false}, Case{"ftp://example.com", false}}) {
        EXPECT_EQ(engine::ui::isOpenableAddress(c.address), c.openable) << c.address;
        // The replacement launcher returns true whenever it is called, so a false here comes from
        // the address check.
        EXPECT_EQ(engine::ui::openInBrowser(c.address), c.openable) << c.address;
    }
    EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(WebViewTest, ShowsTheAddressAndItsButtonOpensIt) {
    auto* view = engine::ui::WebView::create(engine::Size(200, 120));
    view->loadURL("https://example.com/agreement");
    root_->addChild(view);
    engine::ui::Button* open = view->getOpenButton();
    // The point is given in the button's own coordinates, while touches are sent in world
    // coordinates.
    const engine::Vec2 centre = open->convertToWorldSpace(engine::Vec2(100, 24));
    touch(engine::TouchPhase::Began, centre.x, centre.y);
    touch(engine::TouchPhase::Ended, centre.x, centre.y);
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.com/agreement"});
    render();
}

}  // namespace
