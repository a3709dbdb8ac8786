#include "engine/base/bitmap.h"
#include "monetization/idle_interstitial_view.h"
#include "support/ui_test.h"
#include "ui/kit/base_window.h"

namespace nightlark {
namespace {

using AdBreakNoticeTest = UiTest;

bool Meet(Rect a, Rect b) {
    const Rect common = Intersection(a, b);
    return common.size.x > 0 && common.size.y > 0;
}

// The notice comes up over whatever window is open, on any phone held sideways.
TEST_F(AdBreakNoticeTest, LeavesTheHeadOfEveryWindowClearAtEveryAspect) {
    Object& countdown = Build("template: Ads/Countdown");
    countdown.Require<IdleInterstitialView>().Show(5, 10);
    const Object& notice = *countdown.FindChild("Notice");
    // Its soft shadow may reach half its spread onto what lies below.
    const float shadow = notice.Require<Image>().Look().shadow / 2;

    for (const char* name : {"UI/ReviveOfferWindow", "UI/RewardOfferWindow", "UI/FinalScreen",
                             "UI/HubController", "UI/HubShopTasksWindow"}) {
        Object& root = Build(fmt::format("template: {}", name));
        // The window's own opening asks for services that this test has not made.
        root.Require<BaseWindow>().BaseWindow::Open();
        Run(1s);
        for (const Vec2& screen : {Vec2(960, 720), Vec2(1280, 720), Vec2(1600, 720),
                                   Vec2(2400, 1080), Vec2(1024, 768)}) {
            device.screenSize = screen;
            RunFrames(2);
            const Rect around = Grown(ScreenRectOf(notice), shadow * screen.y / 720);
            for (const char* part : {"Panel", "Panel/Medal"}) {
                if (const Object* head = root.FindChild(part)) {
                    EXPECT_FALSE(Meet(around, ScreenRectOf(*head)))
                        << name << ' ' << part << " at " << screen.x << 'x' << screen.y;
                }
            }
        }
        Destroy(root);
        device.screenSize = {1280, 720};
    }
}

}  // namespace
}  // namespace nightlark
