// Two buttons that freeze and free the player, so that the pose of a held item can be edited.
#pragma once

#include "engine/canvas/button.h"

namespace nightlark {

class FirstPersonController;
class MobileFPCInput;
class PlayerInteraction;

class TempDebugMode final : public Component {
public:
    /// Switches the mode on.
    void Vkluchint() { SetEditing(true); }
    /// Switches it off.
    void Vikluchint() { SetEditing(false); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    void SetEditing(bool isEditing);

    Ref<Button> _enable;
    Ref<Button> _disable;
    Ref<FirstPersonController> _controller;
    Ref<MobileFPCInput> _input;
    Ref<PlayerInteraction> _interaction;
};

}  // namespace nightlark
