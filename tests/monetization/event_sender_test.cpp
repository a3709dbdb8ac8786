/*
 * Checks which session events a sender writes, how the event file is kept, and how parameters
 * become JSON. The file lies in the device's data folder and outlives a restart, which is what
 * lets one test compare two launches.
 */
#include "monetization/event_sender.h"

#include <filesystem>

#include "engine/base/files.h"
#include "sdk/event_log.h"
#include "support/scene_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;

class EventSenderTest : public SceneTest {
protected:
    Object& BuildSender() { return Build("components: {EventSender: {}}"); }

    const std::string file = device.DataFolder() + "/events.jsonl";
};

TEST_F(EventSenderTest, OneSenderReportsTheSessionAndTheFirstOpenOnlyOnce) {
    BuildSender();
    // A second sender removes itself, otherwise every event would be reported twice.
    EXPECT_FALSE(BuildSender().IsAlive());
    Restart();

    std::vector<std::string> names;
    // Subscribed before the sender is built, or session_start would be missed. Going to the
    // background and quitting each end the session, while coming back adds no event.
    sdk::EventLog::Current().Written.SubscribeForever(
        [&](const sdk::LoggedEvent& event) { names.push_back(event.name); });
    BuildSender();
    device.Post(PauseChange{true});
    device.Post(PauseChange{false});
    device.Post(QuitRequest{});
    RunFrames();
    EXPECT_THAT(names, ElementsAre("session_start", "session_end", "session_end"));
    EXPECT_THAT(*ReadFile(file), testing::StartsWith(R"({"name":"session_start","parameters":{}}
{"name":"first_open","parameters":{}}
{"name":"session_start")"));
}

TEST_F(EventSenderTest, AFullEventFileIsSetAsideForANewOne) {
    BuildSender();
    // Brings the file to the limit without writing that many events. The next event must then be
    // the sole line of a fresh file.
    std::filesystem::resize_file(file, sdk::EventLog::SizeLimit);
    EventSender::Instance()->ReportPocketSlotClicked(2, true);
    EXPECT_EQ(ReadFile(file),
              R"({"name":"pocket_slot_clicked","parameters":{"slot_index":2,"is_unlocked":true}})"
              "\n");
}

TEST(EventParametersTest, AnyValuesGiveValidJsonInTheirOrder) {
    EXPECT_EQ(BuildJson({}), "{}");
    EXPECT_EQ(BuildJson({{"z", -2}, {"b", true}, {"f", 0.1f}, {"none", {}}, {"nan", NAN}}),
              R"({"z": -2, "b": true, "f": 0.1, "none": null, "nan": null})");
    EXPECT_EQ(BuildJson({{"a\"", "\\ \" \n ё"}}), R"({"a\"": "\\ \" \u000a ё"})");
}

}  // namespace
}  // namespace nightlark
