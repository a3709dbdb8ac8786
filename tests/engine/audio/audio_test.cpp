/*
 * Plays generated tones through emitters and measures the level that comes out for the left and
 * right ears. Tone provides a new sound as content and builds an emitter for it, while `ears` is
 * the listener the fixture builds for every test. Tests change something, then compare the level
 * with the Audible and Silent bounds or with an earlier level. Listening takes up playing time
 * itself, which matters for sounds that do not loop.
 */
#include "engine/audio/audio_emitter.h"
#include "support/sound_test.h"

namespace nightlark {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public SoundTest {
protected:
    /// An emitter of a 441 Hz tone that lasts a second.
    AudioEmitter& Tone(const std::string& keys, Vec3 position = {}) {
        // The count gives a second tone in the same test content of its own.
        const std::string name = fmt::format("Test{}", ++_tones);
        Content::Current().Provide(
            "Sounds/" + name, "{kind: Sound, length: 1, layers: [{pitch: 441}], " + keys + "}");
        Object& object =
            Build("components: {AudioEmitter: {sound: 'event:/Nightlark/" + name + "'}}");
        object.SetPosition(position);
        return object.Require<AudioEmitter>();
    }

    Object& ears = Build("components: {AudioListener: {}}");

private:
    int _tones = 0;
};

TEST_F(AudioTest, ASoundComesFromItsSideOfTheListenerAndFadesWithDistance) {
    AudioEmitter& emitter = Tone("loop: true, distance: [2, 10]", {4, 0, 0});
    emitter.Play();
    const Vec2 near = Levels();
    // The emitter is at positive x, to the right of a listener that has not turned, and `y` is the
    // right ear. Half a turn below swaps the sides.
    EXPECT_GT(near.y, 2 * near.x);
    EXPECT_GT(near.x, Audible);

    ears.SetRotation(FromEuler({0, 180, 0}));
    const Vec2 turned = Levels();
    EXPECT_GT(turned.x, 2 * turned.y);

    emitter.Owner().SetPosition({8, 0, 0});
    // Fading in a straight line from 2 to 10 would give 0.75 at distance 4 and 0.25 at 8, a third
    // as much. The bound asks for less than a quarter.
    EXPECT_THAT(Levels().x, testing::AllOf(testing::Gt(Audible), testing::Lt(turned.x / 4)));
    // The emitter is 8 away, so this puts it out of reach.
    emitter.SetMaxDistance(7);
    EXPECT_LT(Level(), Silent);
}

TEST_F(AudioTest, AOneShotOutlivesItsObjectButALoopDoesNot) {
    AudioEmitter& loop = Tone("loop: true");
    loop.Play();
    EXPECT_GT(Level(), Audible);
    Destroy(loop.Owner());
    EXPECT_LT(Level(), Silent);

    AudioEmitter& once = Tone("distance: [2, 10]");
    PlayAttached(once.Sound(), once.Owner());
    Destroy(once.Owner());
    EXPECT_GT(Level(), Audible);
    // Together with the time Level has spent listening, this uses up the tone's one second.
    Run(0.2s);
    EXPECT_LT(Level(), Silent);
}

TEST_F(AudioTest, PausingHoldsASoundWhereItIs) {
    AudioEmitter& emitter = Tone("");
    // Three ways to pause: the emitter alone, all audio, and the application being covered.
    const std::function<void(bool)> pauses[] = {
        [&](bool on) { emitter.SetPaused(on); },
        [&](bool on) { Audio::Current().SetPaused(on); },
        [&](bool on) { application->SetCovered(on); },
    };
    for (const auto& pause : pauses) {
        emitter.Play();
        Run(0.1s);
        pause(true);
        // Twice the tone's length, so a sound that kept counting while paused would be over by
        // now.
        Run(2s);
        EXPECT_LT(Level(), Silent);
        pause(false);
        EXPECT_GT(Level(), Audible);
        EXPECT_TRUE(emitter.IsPlaying());
        // The runs outside the pause make up only 0.4 s of the tone's second. Level uses the rest
        // while it listens.
        Run(0.3s);
        EXPECT_FALSE(emitter.IsPlaying());
    }
}

TEST_F(AudioTest, StartingPausingAndStoppingALoopNeverClicks) {
    AudioEmitter& emitter = Tone("loop: true, peak: -6");
    const std::function<void()> changes[] = {[&] { emitter.Play(); },
                                             [&] { emitter.SetPaused(true); },
                                             [&] { emitter.SetPaused(false); },
                                             [&] { Audio::Current().SetVolume(0); },
                                             [&] { Audio::Current().SetVolume(1); },
                                             [&] { emitter.Stop(); }};
    for (const auto& change : changes) {
        change();
        // The 441 Hz tone makes 277.83 cycles in this time, so the changes do not keep meeting it
        // at the same point of its wave.
        Run(0.63s);
    }
    const std::vector<Vec2> mix = Audio::Current().TakeRecording();
    float steepest = 0;
    for (std::size_t i = 1; i < mix.size(); ++i) {
        steepest = std::max(steepest, std::abs(mix[i].x - mix[i - 1].x));
    }
    // The tone's own steepest step is 0.031.
    EXPECT_NEAR(steepest, 0.031f, 0.01f);
}

TEST_F(AudioTest, ASnapshotMutesOnlyItsBus) {
    Tone("loop: true, bus: Music").Play();
    auto& snapshot = Build("components: {AudioEmitter: {}}").Require<AudioEmitter>();
    snapshot.SetSound(SoundRef::AtPath("event:/Nightlark/Snapshots/MuteMusic"));
    snapshot.Play();
    EXPECT_LT(Level(), Silent);

    Tone("").Play();
    EXPECT_GT(Level(), Audible);
    // Lets the tone that does not loop run out, so what is heard after the snapshot stops is the
    // Music loop.
    Run(0.5s);
    snapshot.Stop();
    EXPECT_GT(Level(), Audible);
}

TEST_F(AudioTest, AnEmittersParameterWinsOverTheGlobalOne) {
    AudioEmitter& emitter =
        Tone("loop: true, parameters: {Mood: {labels: [Calm, Wary, Tense], volume: [0, 1]}}");
    emitter.Play();
    EXPECT_LT(Level(), Silent);
    Audio::Current().SetGlobalParameter("Mood", "Wary");
    const float wary = Level();
    EXPECT_GT(wary, Audible);
    emitter.SetParameter("Mood", 1.0f);
    // The three labels spread over 0 to 1, so Wary means 0.5 and half the volume. The emitter's
    // own 1 doubles that although the global value is still Wary.
    EXPECT_NEAR(Level() / wary, 2, 0.05f);
}

TEST_F(AudioTest, WithoutAnOutputASoundStillTakesItsTime) {
    device.sound = SoundOutput::None;
    Restart();
    AudioEmitter& emitter = Tone("");
    emitter.Play();
    // The two runs, 0.9 and 1.1 s in total, close in on the tone's length of one second.
    Run(0.9s);
    EXPECT_TRUE(emitter.IsPlaying());
    Run(0.2s);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(AudioTest, AMissingSoundIsAFaultThatNamesItsLine) {
    EXPECT_THAT([&] { Build("components: {AudioEmitter: {sound: 'event:/Nightlark/Nope'}}"); },
                ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(":1"), HasSubstr("Nope"))));
}

}  // namespace
}  // namespace nightlark
