/*
 * Moves the progress record between memory and the preference store as JSON text. A save first
 * lets the registered writers update the shared record, while a load only returns a new one and
 * leaves it to the caller to install.
 */
#include "core/flow/save_load_service.h"

#include "core/factories/game_factory.h"
#include "core/progress/data_extensions.h"
#include "core/progress/persistent_progress_service.h"
#include "engine/base/log.h"
#include "engine/device/preferences.h"

namespace nightlark {

void SaveLoadService::SaveProgress() {
    PlayerProgress* progress = _progressService.Progress();
    // There is no record to save until LoadProgressState has set one.
    if (!progress) {
        return;
    }
    for (const Ref<ISavedProgress>& writer : _gameFactory.ProgressWriters()) {
        if (writer) {
            writer->UpdateProgress(*progress);
        }
    }
    Preferences::Current().SetString(ProgressKey, DataExtensions::ToJson(*progress));
    Preferences::Current().Flush();
}

std::unique_ptr<PlayerProgress> SaveLoadService::LoadProgress() {
    Preferences& preferences = Preferences::Current();
    const std::string text = preferences.GetString(ProgressKey);
    if (text.empty()) {
        return nullptr;
    }
    std::unique_ptr<PlayerProgress> progress = DataExtensions::ToDeserealized(text);
    if (!progress) {
        // The next save overwrites ProgressKey, so the text is copied first. A later unreadable
        // text replaces this copy.
        preferences.SetString(UnreadableKey, text);
        preferences.Flush();
        Log::Error(R"([SaveLoadService] The saved progress is unreadable. It is kept as "{}".)",
                   UnreadableKey);
    }
    return progress;
}

}  // namespace nightlark
