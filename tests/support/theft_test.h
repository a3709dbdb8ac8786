// The fixture of tests that reach into a running game: its hero, its services and its saved record.
#pragma once

#include "core/factories/game_factory.h"
#include "core/progress/persistent_progress_service.h"
#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"
#include "driver/search.h"
#include "engine/scene/world.h"
#include "gameplay/inventory/player_inventory.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/items/player_interaction.h"
#include "support/played_test.h"

namespace nightlark {

class TheftTest : public PlayedTest {
protected:
    /// The shipped hub, with the tutorial over. `saved` adds keys to the progress record.
    void EnterHub(const std::string& saved = R"("_money": 0)") {
        SkipTutorial(saved);
        Play("await control Action");
    }

    void RestartInHub() { Play("restart\nawait control Action"); }

    template <class T>
    static T& Service() {
        return ServiceLocator::Container().Registered<T>();
    }

    static PlayerProgress& Progress() { return *Service<IPersistentProgressService>().Progress(); }
    static Object& Hero() { return *playtest::FindPlayer(); }

    static PickableItem& Spawn(std::string_view id, Vec3 position) {
        ItemStaticData& record = *Service<IStaticDataService>().ForItem(id);
        return Service<IGameFactory>().CreateItem(record, position, {}).Require<PickableItem>();
    }

    /// Makes an item and picks it up.
    static PickableItem& Take(std::string_view id) {
        PickableItem& item = Spawn(id, Hero().Position());
        EXPECT_TRUE(Hero().Require<PlayerInteraction>().StartPickUp(item));
        return item;
    }

    /// The analytics events since the last call whose names start so, each with its parameters.
    std::vector<std::string> TakeEvents(std::string_view prefix = "") {
        std::vector<std::string> events;
        for (const sdk::LoggedEvent& event : std::exchange(session.events, {})) {
            if (event.name.starts_with(prefix)) {
                events.push_back(event.name + ' ' + event.parameters);
            }
        }
        return events;
    }
};

}  // namespace nightlark
