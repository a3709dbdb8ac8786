// A volume around a doorway that holds the door open while guards pass, locked or not.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class Door;

class EnemyDoorTrigger final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static constexpr float WalkingSpeed = 0.1f;  // metres a second; slower, he stands

    Ref<Door> _door;
    int _enemiesInside = 0;  // colliders, not guards
};

}  // namespace nightlark
