/*
 * Tests the shared buttons, windows and toggles, partly through their state and partly through the
 * pixels they draw. The picture helpers find a button's face, split its label into icon and words,
 * and measure contrast and brightness. The tests use them to compare the same areas of one button
 * when idle, pressed, off and on again. Waits between steps let animations finish, so that one
 * look does not leak into the next.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>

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
        // The button is written with a scale of 0, yet the tests expect 0.87 when pressed and 1 at
        // rest. Its resting size therefore must not be taken from the scale it was created with.
        button =
            BuildCanvas(
                "  - {scale: 0, components: {UiRect: {size: 100}, Image: {}, MobileButton: {}}}")
                .FindInChildren<MobileButton>();
        button->PointerUp.SubscribeForever([this] { ++clicks; });
    }

    float Scale() const { return button->Owner().LocalScale().x; }
    // The YAML above has no Overlay child; it is made at run time and carries the dimming.
    float Dimming() const { return button->Owner().FindChild("Overlay")->Require<Image>().Alpha(); }

    const Vec2 middle{640, 360};
    Ref<MobileButton> button;
    int clicks = 0;
};

// The press animation must run on unscaled time, as the game's clock stands still here.
TEST_F(MobileButtonTest, ClicksWhereverTheFingerIsLiftedEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    Press(middle);
    Run(0.3s);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_FLOAT_EQ(Scale(), 0.87f);
    EXPECT_FLOAT_EQ(Dimming(), 0.2f);

    // Far outside the button, which is 100 pixels wide around the middle of the screen. The click
    // belongs to the button that was pressed, not to what lies under the finger at the end.
    Release({5, 5});
    Run(0.7s);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(Dimming(), 0);
}

TEST_F(MobileButtonTest, APressThatIsCancelledOrSwitchedOffDoesNotClick) {
    Press(middle);
    // The finger is still down after this, so the release that follows reaches a button that no
    // longer holds a press.
    CancelHeldPresses();
    Release(middle);
    Run(0.7s);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FLOAT_EQ(Scale(), 1);

    Press(middle);
    Run(0.3s);
    button->SetInteractable(false);
    // No frame has run since the button was switched off, so its size must be restored within the
    // call itself.
    EXPECT_FLOAT_EQ(Scale(), 1);
    Release(middle);
    // Covers both halves of the test: neither the cancelled press nor the switched-off one has
    // clicked.
    EXPECT_EQ(clicks, 0);
}

TEST_F(MobileButtonTest, KeepsTheDisabledLookWhenItsOwnClickSwitchesItOff) {
    // The button is switched off in the middle of its own click, just when the release would fade
    // the dimming to 0. The disabled look of 0.45 has to win over that fade.
    button->PointerUp.SubscribeForever([this] { button->SetInteractable(false); });
    Tap(middle);
    Run(1s);
    EXPECT_FLOAT_EQ(Dimming(), 0.45f);
}

/// The contrast ratio of two colours, from 1 to 21.
float ContrastRatio(Vec3 a, Vec3 b) {
    // Relative luminance: each channel is turned from sRGB to linear light, with the straight
    // segment up to 0.04045 and the power curve above it, and then weighted by how bright it
    // looks.
    const auto luminance = [](Vec3 color) {
        const Vec3 linear =
            glm::mix(color / 12.92f, glm::pow((color + 0.055f) / 1.055f, Vec3(2.4f)),
                     glm::greaterThan(color, Vec3(0.04045f)));
        return glm::dot(linear, Vec3(0.2126f, 0.7152f, 0.0722f));
    };
    // The pair form would answer references to temporaries, which are gone by the next line.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    // White on black gives 1.05 / 0.05 = 21, and equal colours give 1. The order of the arguments
    // makes no difference, because the pair is sorted.
    return (light + 0.05f) / (dark + 0.05f);
}

/// In colours from 0 to 1; `y` counts from the bottom.
Vec3 PixelAt(const Bitmap& picture, int x, int y) {
    // Rows are stored from the top with four bytes a pixel, so y is flipped: in a picture 720
    // high, y = 0 reads row 719. There is no bounds check; the point must lie within the picture.
    const std::uint8_t* pixel = &picture.pixels[((picture.height - 1 - y) * picture.width + x) * 4];
    return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
}

// Edges are cut to whole pixels, and the far edge is left out. An area without a whole pixel
// visits nothing.
void ForEachPixel(const Bitmap& picture, Rect area, const std::function<void(Vec3)>& visit) {
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.Max().y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.Max().x); ++x) {
            visit(PixelAt(picture, x, y));
        }
    }
}

/// The commonest colour along the middle row of an area: a button's face around its label. The
/// face's shade changes with height, so over the whole area a short label's own colour could win.
Vec3 FaceAround(const Bitmap& picture, Rect area) {
    // Keyed by an array because it has an ordering, which a map needs. Colours are counted as
    // exact values, so two shades that differ by one step are separate entries.
    std::map<std::array<float, 3>, int> counts;
    const int y = static_cast<int>(area.Center().y);
    for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.Max().x); ++x) {
        const Vec3 color = PixelAt(picture, x, y);
        ++counts[{color.r, color.g, color.b}];
    }
    // The area has to be at least one pixel wide, or there would be no entry to point to.
    const auto commonest = std::ranges::max_element(
        counts, [](const auto& a, const auto& b) { return a.second < b.second; });
    return {commonest->first[0], commonest->first[1], commonest->first[2]};
}

/// The strongest contrast that anything drawn in the area has with the face.
float ContrastIn(const Bitmap& picture, Rect area, Vec3 face) {
    // 1 is the lowest possible ratio, so an area that shows only the face gives 1.
    float contrast = 1;
    ForEachPixel(picture, area,
                 [&](Vec3 color) { contrast = std::max(contrast, ContrastRatio(face, color)); });
    return contrast;
}

/// A label's icon and its words: the area split at the first gap in the glyphs on the face. Only
/// the middle rows count, clear of the face's rim and corners.
std::pair<Rect, Rect> SplitAtFirstGap(const Bitmap& picture, Rect area, Vec3 face) {
    constexpr int Gap = 6;  // pixels: wider than the room between letters
    const auto hasGlyph = [&](int x) {
        for (int y = static_cast<int>(area.min.y + area.size.y / 4);
             y < static_cast<int>(area.Max().y - area.size.y / 4); ++y) {
            // The threshold keeps the face's own change of shade and the faint edges of glyphs
            // from counting as part of a letter.
            if (ContrastRatio(face, PixelAt(picture, x, y)) > 2.5f) {
                return true;
            }
        }
        return false;
    };
    const int end = static_cast<int>(area.Max().x);
    int x = static_cast<int>(area.min.x);
    // Skips the blank margin, so that it is not taken for the gap after the icon.
    while (x < end && !hasGlyph(x)) {
        ++x;
    }
    const int iconStart = x;
    // Any glyph column sets the count back to 0, so narrow gaps inside the icon do not split it.
    for (int blank = 0; x < end && blank < Gap; ++x) {
        blank = hasGlyph(x) ? 0 : blank + 1;
    }
    // Steps back over the counted blanks to the first of them. If the icon's last column is 29,
    // columns 30 to 35 are blank and the loop leaves x at 36, so the split is at 30.
    const float split = static_cast<float>(x - Gap);
    return {{{static_cast<float>(iconStart), area.min.y}, {split - iconStart, area.size.y}},
            {{split, area.min.y}, {area.Max().x - split, area.size.y}}};
}

float Saturation(Vec3 color) {
    const float brightest = std::max({color.r, color.g, color.b});
    // 0 for greys and up to 1 for pure colours: (0.8, 0.4, 0.4) gives 0.5. Black is handled apart
    // to avoid dividing by 0.
    return brightest > 0 ? 1 - std::min({color.r, color.g, color.b}) / brightest : 0;
}

using UiKitTest = UiTest;

TEST_F(UiKitTest, AnOffButtonsIconAndWordsDimTogetherAndStayLegible) {
    struct Case {
        const char* yaml;
        const char* button;  // "" for the root
        const char* icon;    // the same as `words` where the icon is in the words' text
        const char* words;
        bool turnsGrey;
    };
    // The cases cover icons written inside the label's text and an icon that is an object of its
    // own. The last flag is false for the tab and the round button, whose faces are not expected
    // to lose their colour.
    const Case buttons[] = {
        {"{template: UI/Kit/Button, components: {UiRect: {size: [296, 72]}}, overrides: {Label: "
         "{components: {Text: {text: '<sprite name=\"smart_display\"> Revive'}}}}}",
         "", "Label", "Label", true},
        {"{template: UI/Kit/QuietButton, overrides: {Label: {components: {Text: {text: '<sprite "
         "name=\"flag\"> Give up'}}}}}",
         "", "Label", "Label", true},
        {"{template: UI/TaskItemView, overrides: {Locked: {active: false}}}", "Claim", "Label",
         "Label", true},
        {"{template: UI/Kit/Tab, components: {UiRect: {anchor: Center}}, overrides: {Label: "
         "{components: {Text: {text: '<sprite name=\"storefront\"> Shop'}}}}}",
         "", "Label", "Label", false},
        {"{template: UI/Kit/RoundButton, overrides: {Icon: {components: {UiRect: {at: [0, 10], "
         "size: 36}, Image: {sprite: file_download}}}}, children: [{name: Caption, components: "
         "{UiRect: {at: [0, -19], size: [64, 20]}, Text: {text: DROP, size: 14, font: Bold}}}]}",
         "", "Icon", "Caption", false},
    };
    for (const Case& each : buttons) {
        Object& built = *BuildCanvas(fmt::format("  - {}", each.yaml)).Children().front();
        Object& button = each.button[0] ? *built.FindChild(each.button) : built;
        auto& control = button.Require<MobileButton>();
        const Rect face = ScreenRectOf(button);
        const Rect words = ScreenRectOf(*button.FindChild(each.words));
        // The split is found once, while the button is on, and kept for the later pictures. Each
        // look then measures the same pixels, and a dimmed icon cannot shift the border.
        const Bitmap first = Screenshot();
        const auto [iconPart, wordsPart] =
            std::string_view(each.icon) == each.words
                ? SplitAtFirstGap(first, words, FaceAround(first, words))
                : std::pair(ScreenRectOf(*button.FindChild(each.icon)), words);
        // The face, and the contrast of the icon and of the words against it.
        const auto look = [&] {
            const Bitmap picture = Screenshot();
            // The face is sampled anew for each picture, as it changes too; contrast is measured
            // against the face of that moment.
            const Vec3 seen = FaceAround(picture, words);
            return std::tuple(seen, ContrastIn(picture, iconPart, seen),
                              ContrastIn(picture, wordsPart, seen));
        };
        const auto [onFace, onIcon, onWords] = look();
        Press(face.Center());
        Run(0.5s);
        const Vec3 pressedFace = FaceAround(Screenshot(), words);
        Release(face.Center());
        // Lets the press wear off before the button goes off, or its darkening would mix with the
        // disabled look.
        Run(1s);

        control.SetInteractable(false);
        Run(0.5s);
        const auto [offFace, offIcon, offWords] = look();
        // Legible, at no less than 3:1, and plainly quieter than when on, at under half the
        // contrast; the icon neither fades beside its words nor stands out from them.
        EXPECT_GE(std::min(offIcon, offWords), 3) << each.yaml;
        EXPECT_LT(offIcon, onIcon * 0.5f) << each.yaml;
        EXPECT_LT(offWords, onWords * 0.5f) << each.yaml;
        // The larger contrast over the smaller: 3.5 against 3 is 1.17 and passes, 3.7 against 3 is
        // 1.23 and does not.
        EXPECT_LT(std::max(offIcon, offWords) / std::min(offIcon, offWords), 1.2f) << each.yaml;
        if (each.turnsGrey) {
            // Off, the face turns grey; a press only darkens it.
            EXPECT_LT(Saturation(offFace), Saturation(onFace) * 0.6f) << each.yaml;
            // A distance between colours whose channels run from 0 to 1. It keeps a held button
            // from being mistaken for one that is off.
            EXPECT_GT(glm::distance(pressedFace, offFace), 0.15f) << each.yaml;
        }

        control.SetInteractable(true);
        Run(0.5s);
        const auto [againFace, againIcon, againWords] = look();
        // Switching back on must restore the very same face, with no remainder of the dimming.
        EXPECT_EQ(againFace, onFace) << each.yaml;
        EXPECT_FLOAT_EQ(againIcon, onIcon) << each.yaml;
        EXPECT_FLOAT_EQ(againWords, onWords) << each.yaml;
        // The parent is the canvas made for this case. Removing it keeps the button out of the
        // next case's pictures and touches.
        Destroy(*built.Parent());
    }
}

/// The brightest of the pixels in an area, from 0 to 1.
float Brightest(const Bitmap& picture, Rect area) {
    float brightest = 0;
    ForEachPixel(picture, area, [&](Vec3 color) {
        // Takes the plain mean of the channels. The single brightest pixel stands for the icon,
        // which works as long as the icon is lighter than the face around it.
        brightest = std::max(brightest, (color.r + color.g + color.b) / 3);
    });
    return brightest;
}

TEST_F(UiKitTest, AButtonsIconDimsWhileItIsOffAndUnderAFinger) {
    const char* const buttons[] = {
        "{template: UI/Kit/CloseButton}",
        "{template: UI/Kit/RoundButton, overrides: {Icon: {components: {Image: {sprite: "
        "back_hand}}}},"
        " children: [{components: {UiRect: {at: [0, -30], size: [64, 20]}, Text: {text: GO}}}]}",
    };
    for (const char* yaml : buttons) {
        Object& button = *BuildCanvas(fmt::format("  - {}", yaml)).Children().front();
        const Rect icon = ScreenRectOf(*button.FindChild("Icon"));
        const float idle = Brightest(Screenshot(), icon);

        Press(icon.Center());
        Run(0.5s);
        // The bounds are relative to the idle picture: an icon at 0.9 must fall below 0.81 under a
        // finger and below 0.63 when off.
        EXPECT_LT(Brightest(Screenshot(), icon), idle * 0.9f) << yaml;
        Release(icon.Center());
        Run(1s);
        // Checked before the button is switched off, so the darkness measured next comes from the
        // disabled state alone.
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
    // Only the left sixth of the name is measured: 20 pixels of a name 120 wide. A bright pixel
    // there would mean that the name had been raised above its cover.
    EXPECT_LT(Brightest(picture, {name.min, {name.size.x / 6, name.size.y}}), 0.5f);
    // The reason must stay bright, which fails if the dimming is laid over the whole card.
    EXPECT_GT(Brightest(picture, ScreenRectOf(*card.FindChild("Locked/Cause"))), 0.85f);
}

TEST_F(UiKitTest, AButtonWithoutAnImageSaysSo) {
    Build("components: {MobileButton: {}}");
    // Taking the error both checks it and removes it from the list; left there, it would fail the
    // test when the fixture ends.
    EXPECT_THAT(TakeErrors(), testing::Contains("MobileButton requires Image component."));
}

TEST_F(UiKitTest, AWindowEndsUpAsItsLastCallAsks) {
    Object& root = Build(
        "template: UI/Kit/Window\ncomponents: {BaseWindow: {backgroundImage: Background, "
        "childPanel: Panel}}");
    auto& window = root.Require<BaseWindow>();
    const auto& group = root.Require<UiGroup>();
    const auto& background = root.FindChild("Background")->Require<Image>();
    // Read before the first opening, as the opacity that each later opening has to reach again.
    const float dim = background.Alpha();
    Time::SetScale(0);

    // Both calls come in the same frame, and the later one must win.
    window.Open();
    window.Close();
    Run(0.25s);
    // While it fades out the window still blocks touches, so a tap cannot fall through to what
    // lies behind. By 0.35 s it is fully deactivated.
    EXPECT_TRUE(group.BlocksTouches());
    Run(0.1s);
    EXPECT_TRUE(UiGroupExtensions::IsDeactivated(group));

    // The first pass starts from the window closed above, the second from the one that the first
    // pass opened. At 0.25 s the closing is still under way, so the opening has to start from a
    // half-closed state and still reach full size and opacity.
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
    // One string for the events of both components, so that their order is checked as well as
    // their number.
    std::string heard;
    control.Require<CustomToggle>().Changed.SubscribeForever(
        [&](bool on) { heard += on ? "on " : "off "; });
    control.Require<FillToggleAnimator>().Opened.SubscribeForever([&] { heard += "opened "; });
    control.Require<FillToggleAnimator>().Closed.SubscribeForever([&] { heard += "closed "; });

    for (const bool isOn : {true, false}) {
        Tap(control);
        Run(0.3s);
        EXPECT_EQ(control.FindChild("Arrow")->IsActive(), isOn);
        // Both components use the same arrow: the toggle shows or hides it, and the animator turns
        // it upside down, which makes its up direction -1.
        EXPECT_NEAR(control.FindChild("Arrow")->Up().y, isOn ? -1 : 1, 0.001f);
        EXPECT_EQ(control.FindChild("Panel")->Require<Image>().FillAmount(), isOn ? 1 : 0);
    }
    // Sets a state that the toggle already has. It still reports "off", but the animator does not
    // follow, so no second "closed" is heard.
    control.Require<CustomToggle>().SetState(false);
    EXPECT_EQ(heard, "on opened off closed off ");
}

}  // namespace
}  // namespace nightlark
