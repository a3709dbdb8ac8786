// A checkpoint: the first thing to enter its volume saves the progress.
#pragma once

#include "core/progress/saved_progress.h"
#include "core/services/service_locator.h"
#include "engine/scene/component.h"

namespace nightlark {

class SaveTrigger final : public Component {
private:
    void OnCreate() override {
        _saveLoadService = ServiceLocator::Container().Single<ISaveLoadService>();
    }

    void OnTriggerEnter(Collider& /*other*/) override {
        if (_saveLoadService) {
            _saveLoadService->SaveProgress();
            Log::Info("Progress saved!");
            Owner().SetActive(false);
        }
    }

    ISaveLoadService* _saveLoadService = nullptr;
};

}  // namespace nightlark
