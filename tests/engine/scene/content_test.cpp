/*
 * Checks how YAML text becomes objects with components, and what is reported when it can't. The
 * fixture registers one small component and provides a template that uses it; the tests then build
 * from short texts. Good texts are judged by the objects they give, faulty ones by the message of
 * the ContentError that building throws.
 */
#include "engine/scene/operations.h"
#include "support/scene_test.h"

namespace nightlark {
namespace {

using testing::AllOf;
using testing::HasSubstr;

enum class Tone { Low, High };

class Bell final : public Component {
public:
    Event<> Rang;
    float volume = 1;
    int count = 0;
    Tone tone = Tone::Low;
    Ref<Bell> echo;

    // These keys are what a text may set on a Bell; a misspelt one such as volum is answered with
    // the list of known keys. All are optional, so {Bell: {}} keeps the defaults above.
    void Describe(Fields& fields) override {
        fields.Optional("volume", volume);
        fields.Optional("count", count);
        fields.Optional("tone", tone);
        fields.Optional("echo", echo);
        fields.Optional("rang", Rang);
    }

    void Offer(Operations& operations) override {
        operations.Add<float>("SetVolume", [this](float value) { volume = value; });
    }
};

class ContentTest : public SceneTest {
protected:
    ContentTest() {
        registry.AddComponents<Bell>();
        Content::Current().Provide("Tower", R"(
            kind: Template
            position: [0, 5, 0]
            components: {Bell: {volume: 2, count: 3, echo: Top}}
            children: [{name: Top, components: {Bell: {}}}])");
    }

    // Returns the message instead of throwing, so that one loop can check many texts. A text that
    // builds gives "no fault", which meets no expectation here; an exception of another type
    // escapes and fails the test.
    std::string FaultOf(const std::string& yaml) {
        try {
            Build(yaml);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no fault";
    }
};

TEST_F(ContentTest, ATemplateIsOverriddenFieldByFieldAndKeepsItsOwnReferences) {
    const Object& town = Build(R"(
        layer: Item
        children:
          - {name: East, template: Tower, components: {Bell: {volume: 7}}}
          - {name: West, template: Tower, overrides: {Top: {components: {Bell: {tone: High, echo: East}}}}})");

    const auto& east = town.FindChild("East")->Require<Bell>();
    const auto& west = town.FindChild("West")->Require<Bell>();
    EXPECT_EQ(east.volume, 7);
    EXPECT_EQ(east.count, 3);
    EXPECT_EQ(west.volume, 2);
    // Each tower has its own Top. If both echoes led to one shared object, West's High would show
    // here too.
    EXPECT_EQ(east.echo->tone, Tone::Low);
    EXPECT_EQ(west.echo->tone, Tone::High);
    // East is not part of the template: the name is found outside West, among its siblings.
    EXPECT_EQ(west.echo->echo, &east);
    EXPECT_EQ(west.echo->Owner().Position(), Vec3(0, 5, 0));
    EXPECT_EQ(west.echo->Owner().Layer(), Layer::Named("Item"));
}

TEST_F(ContentTest, ABoundCallReachesItsTargetWhileThatLives) {
    auto& bell = Build(R"(
        template: Tower
        components: {Bell: {rang: [{target: Top, call: Bell.SetVolume, with: 9}]}})")
                     .Require<Bell>();

    bell.Rang.Raise();
    EXPECT_EQ(bell.echo->volume, 9);

    Destroy(bell.echo->Owner());
    RunFrames();
    // Top is gone, so the bound call has lost its target. The test passes if raising the event
    // does no harm.
    bell.Rang.Raise();
}

TEST_F(ContentTest, AFaultNamesItsFileItsLineAndWhatWasExpected) {
    Content::Current().Provide("Loop", "kind: Template\nchildren: [{template: Loop}]");
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Gong: {}}", "Gong: expected the name of a component"},
        {"components: {Bell: {volum: 1}}", "volum: unknown key; expected one of enabled, volume"},
        {"components: {Bell: {volume: loud}}", "volume: expected a number"},
        {"components: {Bell: {volume: nan}}", "volume: expected a number"},
        {"components: {Bell: {count: 1.5}}", "count: expected a whole number"},
        {"components: {Bell: {tone: Shrill}}", "tone: expected one of Low, High"},
        {"components: {Bell: {echo: Nowhere}}", R"(there is no "Nowhere")"},
        {"components: {Bell: {rang: [{call: Bell.Crack}]}}", "offers no operation Crack"},
        {"children: [{name: x}, {name: x}, {components: {Bell: {echo: x}}}]", "not several"},
        {"components: {Image: {color: '#12345'}}", "color: expected a palette colour"},
        {"components: {Image: {color: '#123456/60'}}", "color: expected an opacity from 0 to 1"},
        {"position: [1, 2]", "expected a list of 3 numbers"},
        {"layer: Sky", "expected one of the layers Default"},
        {"template: Missing", R"(there is no "Missing")"},
        {"template: Settings/Layers", "expected the path of a Template"},
        {"overrides: {Ghost: {}}", R"(expected one child named "Ghost")"},
        {"children: [{template: Loop}]", "includes itself"},
        {"name: twice", "written twice"},
        {"scale: }", "expected YAML"},
    };
    for (const auto& [line, expectation] : cases) {
        EXPECT_THAT(FaultOf("name: faulty\n" + line),
                    AllOf(HasSubstr(".yaml:2: "), HasSubstr(expectation)));
    }
    // A failed build must leave no half-made objects behind.
    EXPECT_THAT(World::Current().Roots(), testing::IsEmpty());
}

TEST_F(ContentTest, EveryFaultyComponentOfATreeIsReported) {
    EXPECT_THAT(FaultOf("components: {Bell: {count: x}}\nchildren: [{components: {Gong: {}}}]"),
                AllOf(HasSubstr(":1: count"), HasSubstr(":2: Gong")));
}

}  // namespace
}  // namespace nightlark
