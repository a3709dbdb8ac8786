#include <algorithm>
#include <array>
#include <map>

#include "support/ui_test.h"
#include "ui/kit/base_window.h"
#include "ui/kit/custom_toggle.h"
#include "ui/kit/fill_toggle_animator.h"
#include "ui/kit/mobile_button.h"
#include "ui/kit/ui_group_extensions.h"

namespace nightlark {
namespace {

class MobileButtonTest : public UiTest {
protected:
    void SetUp() override {
        button =
            BuildCanvas(
                "  - {scale: 0, components: {UiRect: {size: 100}, Image: {}, MobileButton: {}}}")
                .FindInChildren<MobileButton>();
        button->PointerUp.SubscribeForever([this] { ++clicks; });
    }

    float Scale() const { return button->Owner().LocalScale().x; }
    float Dimming() const { return button->Owner().FindChild("Overlay")->Require<Image>().Alpha(); }

    const Vec2 middle{640, 360};
    Ref<MobileButton> button;
    int clicks = 0;
};

TEST_F(MobileButtonTest, ClicksWhereverTheFingerIsLiftedEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    Press(middle);
    Run(0.3s);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_FLOAT_EQ(Scale(), 0.87f);
    EXPECT_FLOAT_EQ(Dimming(), 0.2f);

    Release({5, 5});
    Run(0.7s);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(Dimming(), 0);
}

TEST_F(MobileButtonTest, APressThatIsCancelledOrSwitchedOffDoesNotClick) {
    Press(middle);
    CancelHeldPresses();
    Release(middle);
    Run(0.7s);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FLOAT_EQ(Scale(), 1);

    Press(middle);
    Run(0.3s);
    button->SetInteractable(false);
    EXPECT_FLOAT_EQ(Scale(), 1);
    Release(middle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(MobileButtonTest, KeepsTheDisabledLookWhenItsOwnClickSwitchesItOff) {
    button->PointerUp.SubscribeForever([this] { button->SetInteractable(false); });
    Tap(middle);
    Run(1s);
    EXPECT_FLOAT_EQ(Dimming(), 0.45f);
}

/// The contrast ratio of two colours, from 1 to 21.
float ContrastRatio(Vec3 a, Vec3 b) {
    const auto luminance = [](Vec3 color) {
        const Vec3 linear =
            glm::mix(color / 12.92f, glm::pow((color + 0.055f) / 1.055f, Vec3(2.4f)),
                     glm::greaterThan(color, Vec3(0.04045f)));
        return glm::dot(linear, Vec3(0.2126f, 0.7152f, 0.0722f));
    };
    // The pair form would answer references to temporaries, which are gone by the next line.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05f) / (dark + 0.05f);
}

/// How a label is drawn on its button's face, in colours from 0 to 1.
struct LabelLook {
    Vec3 face;  // the commonest colour around the label
    float contrast = 1;

    LabelLook(const Bitmap& picture, Rect area) {
        std::vector<Vec3> colors;
        std::map<std::array<std::uint8_t, 3>, int> counts;
        for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.Max().y); ++y) {
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.Max().x); ++x) {
                const std::uint8_t* pixel =
                    &picture.pixels[((picture.height - 1 - y) * picture.width + x) * 4];
                ++counts[{pixel[0], pixel[1], pixel[2]}];
                colors.emplace_back(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f);
            }
        }
        const auto commonest = std::ranges::max_element(
            counts, [](const auto& a, const auto& b) { return a.second < b.second; });
        face = Vec3(commonest->first[0], commonest->first[1], commonest->first[2]) / 255.0f;
        for (const Vec3& color : colors) {
            contrast = std::max(contrast, ContrastRatio(face, color));
        }
    }
};

float Saturation(Vec3 color) {
    const float brightest = std::max({color.r, color.g, color.b});
    return brightest > 0 ? 1 - std::min({color.r, color.g, color.b}) / brightest : 0;
}

using UiKitTest = UiTest;

TEST_F(UiKitTest, ADisabledButtonLooksOffButItsLabelStaysLegible) {
    const std::pair<const char*, const char*> buttons[] = {
        {"{template: UI/Kit/Button, overrides: {Label: {components: {Text: {text: Buy}}}}}", ""},
        {"{template: UI/Kit/QuietButton, overrides: {Label: {components: {Text: {text: No}}}}}",
         ""},
        {"{template: UI/TaskItemView, overrides: {Locked: {active: false}}}", "Claim"},
    };
    for (const auto& [yaml, path] : buttons) {
        Object& built = *BuildCanvas(fmt::format("  - {}", yaml)).Children().front();
        Object& button = path[0] ? *built.FindChild(path) : built;
        const Rect label = ScreenRectOf(*button.FindChild("Label"));
        const LabelLook enabled(Screenshot(), label);
        Press(label.Center());
        Run(0.5s);
        const LabelLook pressed(Screenshot(), label);
        Release(label.Center());
        Run(1s);

        button.Require<MobileButton>().SetInteractable(false);
        Run(0.5s);
        const LabelLook disabled(Screenshot(), label);
        // Off, the face turns grey; a press only darkens it.
        EXPECT_LT(Saturation(disabled.face), Saturation(enabled.face) * 0.6f) << yaml;
        EXPECT_GT(glm::distance(pressed.face, disabled.face), 0.15f) << yaml;
        EXPECT_GE(disabled.contrast, 4.5f) << yaml;
        Destroy(*built.Parent());
    }
}

/// The brightest of the pixels in an area, from 0 to 1.
float Brightest(const Bitmap& picture, Rect area) {
    float brightest = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.Max().y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.Max().x); ++x) {
            const std::uint8_t* pixel =
                &picture.pixels[((picture.height - 1 - y) * picture.width + x) * 4];
            brightest = std::max(brightest, (pixel[0] + pixel[1] + pixel[2]) / (3 * 255.0f));
        }
    }
    return brightest;
}

TEST_F(UiKitTest, AButtonsIconDimsWhileItIsOffAndUnderAFinger) {
    // Each with the part that holds its icon: a picture, or a label whose text is the icon.
    const std::pair<const char*, const char*> buttons[] = {
        {"{template: UI/Kit/CloseButton}", "Icon"},
        {"{template: UI/Kit/RoundButton, overrides: {Icon: {components: {Image: {sprite: "
         "back_hand}}}},"
         " children: [{components: {UiRect: {at: [0, -30], size: [64, 20]}, Text: {text: GO}}}]}",
         "Icon"},
        {"{template: UI/Kit/QuietButton,"
         " overrides: {Label: {components: {Text: {text: '<sprite name=\"flag\">'}}}}}",
         "Label"},
    };
    for (const auto& [yaml, part] : buttons) {
        Object& button = *BuildCanvas(fmt::format("  - {}", yaml)).Children().front();
        const Rect icon = ScreenRectOf(*button.FindChild(part));
        const float idle = Brightest(Screenshot(), icon);

        Press(icon.Center());
        Run(0.5s);
        EXPECT_LT(Brightest(Screenshot(), icon), idle * 0.9f) << yaml;
        Release(icon.Center());
        Run(1s);
        EXPECT_FLOAT_EQ(Brightest(Screenshot(), icon), idle) << yaml;

        button.Require<MobileButton>().SetInteractable(false);
        Run(0.5s);
        EXPECT_LT(Brightest(Screenshot(), icon), idle * 0.7f) << yaml;
        Destroy(*button.Parent());
    }
}

// A locked level's card: its cover hides the name drawn before it, and the reason it gives is not
// dimmed with the card.
TEST_F(UiKitTest, WhatLiesOverTheWordsOfAButtonStaysOverThemWhenItIsOff) {
    Object& card = *BuildCanvas(R"(  - {template: UI/LevelButton, overrides: {
            Name: {components: {Text: {text: Manor}}},
            Locked: {active: true}, Locked/Cause: {components: {Text: {text: Finish a task}}}}})")
                        .Children()
                        .front();
    card.Require<MobileButton>().SetInteractable(false);
    Run(0.5s);
    const Bitmap picture = Screenshot();
    // The name's first letters, left of the reason, which runs across the middle.
    const Rect name = ScreenRectOf(*card.FindChild("Name"));
    EXPECT_LT(Brightest(picture, {name.min, {name.size.x / 6, name.size.y}}), 0.5f);
    EXPECT_GT(Brightest(picture, ScreenRectOf(*card.FindChild("Locked/Cause"))), 0.85f);
}

TEST_F(UiKitTest, AButtonWithoutAnImageSaysSo) {
    Build("components: {MobileButton: {}}");
    EXPECT_THAT(TakeErrors(), testing::Contains("MobileButton requires Image component."));
}

TEST_F(UiKitTest, AWindowEndsUpAsItsLastCallAsks) {
    Object& root = Build(
        "template: UI/Kit/Window\ncomponents: {BaseWindow: {backgroundImage: Background, "
        "childPanel: Panel}}");
    auto& window = root.Require<BaseWindow>();
    const auto& group = root.Require<UiGroup>();
    const auto& background = root.FindChild("Background")->Require<Image>();
    const float dim = background.Alpha();
    Time::SetScale(0);

    window.Open();
    window.Close();
    Run(0.25s);
    EXPECT_TRUE(group.BlocksTouches());
    Run(0.1s);
    EXPECT_TRUE(UiGroupExtensions::IsDeactivated(group));

    for (const auto closingFor : {0.1s, 0.25s}) {
        window.Close();
        Run(closingFor);
        window.Open();
        Run(1s);
        EXPECT_TRUE(group.IsInteractable());
        EXPECT_FLOAT_EQ(background.Alpha(), dim);
        EXPECT_FLOAT_EQ(root.FindChild("Panel")->LocalScale().x, 1);
    }
}

TEST_F(UiKitTest, TogglesFlipWithEachTap) {
    Object& control = *BuildCanvas(R"(
  - components:
      Image: {}
      Button: {}
      MobileButton: {}
      CustomToggle: {button: ., enabledObject: Arrow}
      FillToggleAnimator: {button: ., targetImage: Panel, arrow: Arrow}
    children: [{name: Arrow}, {name: Panel, components: {Image: {fillAmount: 0}}}]
)")
                           .Children()
                           .front();
    std::string heard;
    control.Require<CustomToggle>().Changed.SubscribeForever(
        [&](bool on) { heard += on ? "on " : "off "; });
    control.Require<FillToggleAnimator>().Opened.SubscribeForever([&] { heard += "opened "; });
    control.Require<FillToggleAnimator>().Closed.SubscribeForever([&] { heard += "closed "; });

    for (const bool isOn : {true, false}) {
        Tap(control);
        Run(0.3s);
        EXPECT_EQ(control.FindChild("Arrow")->IsActive(), isOn);
        EXPECT_NEAR(control.FindChild("Arrow")->Up().y, isOn ? -1 : 1, 0.001f);
        EXPECT_EQ(control.FindChild("Panel")->Require<Image>().FillAmount(), isOn ? 1 : 0);
    }
    control.Require<CustomToggle>().SetState(false);
    EXPECT_EQ(heard, "on opened off closed off ");
}

}  // namespace
}  // namespace nightlark
