// Holds the one text that the objective banner shows.
#pragma once

#include <string>

#include "core/services/service.h"
#include "engine/base/event.h"

namespace nightlark {

class IObjectiveTextService : public IService {
public:
    Event<const std::string&> TextChanged;
    Event<> TextHidden;

    virtual const std::string& CurrentText() const = 0;
    virtual bool HasText() const = 0;
    /// The empty text hides the banner.
    virtual void Show(const std::string& text) = 0;
    virtual void Hide() = 0;
};

class ObjectiveTextService final : public IObjectiveTextService {
public:
    const std::string& CurrentText() const override { return _currentText; }
    bool HasText() const override { return !_currentText.empty(); }
    void Show(const std::string& text) override;
    void Hide() override;

private:
    std::string _currentText;
};

}  // namespace nightlark
