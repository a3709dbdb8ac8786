/*
 * Checks the sound components one by one on small scenes built from text, mostly by comparing the
 * recorded level with `Audible` and `Silent`. Events are raised, buttons clicked or scenes loaded,
 * and the level afterwards tells whether the component reacted. Where loudness alone would not
 * settle the matter, a test compares the two channels or asks the emitters whether they play.
 */
#include "engine/audio/audio_emitter.h"
#include "engine/canvas/button.h"
#include "security/traps/trap_alert_service.h"
#include "support/sound_test.h"
#include "ui/sound/audio_persistent_object.h"
#include "ui/sound/trap_alert_sound_point.h"

namespace nightlark {
namespace {

class SoundComponentsTest : public SoundTest {
protected:
    static AudioEmitter& EmitterOf(const Object& root, std::string_view path) {
        return root.FindChild(path)->Require<AudioEmitter>();
    }

    static void OpenScene(const std::string& name, const std::string& objects) {
        Content::Current().Provide("Scenes/" + name, "{kind: Scene, objects: [" + objects + "]}");
        World::Current().LoadSceneNow(name);
    }

    void TapToggle(const std::string& name) {
        Tap(*FindInScene<AudioPersistentObject>()->Owner().FindChild("Toggles/Safe/" + name));
    }
};

TEST_F(SoundComponentsTest, ABareButtonGetsTwoEmittersAndIsHeardGoingDown) {
    Object& canvas = BuildCanvas("- {components: {Image: {}, ButtonSound: {}}}");
    // The description names no emitter, so both come from adding the button sound.
    EXPECT_EQ(canvas.FindAllInChildren<AudioEmitter>().size(), 2);
    Press({100, 100});
    EXPECT_GT(LevelOf(Record(0.1s)).x, Audible);
    // Lets the sound of the press run out. Otherwise its tail would be in the next recording,
    // which must show that the release itself is silent.
    Run(0.2s);
    Release({100, 100});
    EXPECT_LT(LevelOf(Record(0.1s)).x, Silent);
}

TEST_F(SoundComponentsTest, TheMusicAndTheMuteChoiceOutlastALevel) {
    OpenScene("First", "template: Audio/Hub");
    const Ref<AudioPersistentObject> music = FindInScene<AudioPersistentObject>();
    Run(2s);
    TapToggle("MuteSound");
    // With the other sounds muted, what is still heard is the music. Muting that as well must
    // leave silence.
    EXPECT_GT(Level(), Audible);
    TapToggle("MuteMusic");
    EXPECT_LT(Level(), Silent);

    OpenScene("Second", "template: Audio/Mission");
    // Exactly one such object may be found, and it must be the one from the first scene, not one
    // that came with the second.
    EXPECT_THAT(FindAllInScene<AudioPersistentObject>(), testing::ElementsAre(music.Get()));
    Run(2s);
    EXPECT_LT(Level(), Silent);
    // Nobody has touched the toggles since the first scene, so the silence above shows that both
    // choices survived. This tap lifts one of them, and sound must come back while the music stays
    // muted.
    TapToggle("MuteSound");
    EXPECT_GT(Level(), Audible);
}

TEST_F(SoundComponentsTest, OneSirenSoundsFromTheFirstTrapUntilTheAlarmEnds) {
    Build("components: {AudioListener: {}}");
    auto& point = Build(R"(
        components:
          AudioEmitter: {sound: "event:/Nightlark/Traps/Siren"}
          TrapAlertSoundPoint: {})")
                      .Require<TrapAlertSoundPoint>();
    TrapAlertService old;
    TrapAlertService alerts;
    point.Construct(old);
    // The second call replaces the first service. An alert raised on the old one must then go
    // unheard, which shows that the point has let go of it.
    point.Construct(alerts);
    old.AlertShown.Raise({}, 10);
    EXPECT_LT(Level(), Silent);

    alerts.AlertShown.Raise({-11, 0, 0}, 10);
    // The second trap lies on the other side. The first channel must stay more than twice as
    // strong, so the siren has to remain with the trap at -11 instead of moving to 3.
    alerts.AlertShown.Raise({3, 0, 0}, 10);
    const Vec2 levels = Levels();
    EXPECT_GT(levels.x, std::max(Audible, 2 * levels.y));
    alerts.AlertHidden.Raise();
    Run(0.2s);
    EXPECT_LT(Level(), Silent);

    // The alarm at -11 was heard and this one at -16 is not, so the siren's reach ends somewhere
    // between the two.
    alerts.AlertShown.Raise({-16, 0, 0}, 10);
    EXPECT_LT(Level(), Silent);
}

TEST_F(SoundComponentsTest, TheBasementSwapsTheBackgroundWhileThePlayerIsInIt) {
    const Object& hub = Build("template: Audio/Hub");
    Object& player = Build("layer: Player\ncomponents: {CapsuleMover: {}}");
    // Above, below and above again: the last height checks that the usual background returns, and
    // not only that it stops.
    for (const float height : {0.1f, -2.8f, 0.1f}) {
        player.SetPosition({0, height, 0});
        Run(0.1s);
        EXPECT_EQ(hub.Require<AudioEmitter>().IsPlaying(), height > 0);
        EXPECT_EQ(EmitterOf(hub, "Basement").IsPlaying(), height < 0);
    }
}

TEST_F(SoundComponentsTest, ContentCanDriveAnEmitterAndItsParameters) {
    // Both parameters scale the volume from 0 to 1, so either of them at its low end is enough to
    // silence the hum.
    Content::Current().Provide("Sounds/Hum",
                               R"({kind: Sound, length: 1, loop: true, layers: [pitch: 440],
        parameters: {Own: {volume: [0, 1]}, Shared: {labels: [Quiet, Loud], volume: [0, 1]}}})");
    // The buttons are ordered so that sound and silence alternate: set and play, pause, resume,
    // label Quiet, value 0.5, disable, play. A button added in the middle must keep that
    // alternation, or the loop below expects the wrong result from there on.
    const std::vector<Button*> buttons = Build(R"(
        components:
          AudioEmitter: {sound: "event:/Nightlark/Hum"}
          AudioEmitterController: {}
          AudioEmitterParameterSetter: {emitter: ., parameterName: Own, value: 1, playAfterSet: true}
          AudioGlobalParameterSetter: {parameterName: Shared, label: Loud, setWhenEnabled: true}
          AudioStopEmittersOnSceneChange: {}
          Button#1: {onClick: [{call: AudioEmitterParameterSetter.SetConfiguredValue}]}
          Button#2: {onClick: [{call: AudioEmitterController.SetPaused, with: true}]}
          Button#3: {onClick: [{call: AudioEmitterController.SetPaused, with: false}]}
          Button#4: {onClick: [{call: AudioGlobalParameterSetter.SetLabel, with: Quiet}]}
          Button#5: {onClick: [{call: AudioGlobalParameterSetter.SetValue, with: 0.5}]}
          Button#6: {onClick: [{call: AudioEmitterController.SetEnabled, with: false}]}
          Button#7: {onClick: [{call: AudioEmitterController.Play}]})")
                                             .FindAll<Button>();
    bool isHeard = false;
    for (const Button* button : buttons) {
        button->Clicked.Raise();
        // Flipped before the comparison, so the first button is expected to be heard and the
        // second to silence it. Seven buttons end on an audible state, which the scene change
        // below relies on.
        isHeard = !isHeard;
        EXPECT_EQ(Level() > Audible, isHeard) << button->Label();
    }

    // Without this the emitter would go away with its scene and the silence would prove nothing.
    // Kept alive, it has to be stopped by the component that reacts to scene changes.
    KeepAcrossScenes(buttons.front()->Owner());
    OpenScene("Next", "");
    EXPECT_LT(Level(), Silent);
}

}  // namespace
}  // namespace nightlark
