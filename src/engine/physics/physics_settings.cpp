/*
 * Loads the physics settings and fills the table of layers that meet from the rows under `meets`.
 */
#include "engine/physics/physics_settings.h"

namespace nightlark {

const PhysicsSettings& PhysicsSettings::Current() {
    return Content::Current().Load<PhysicsSettings>("Settings/Physics");
}

void PhysicsSettings::Describe(Fields& fields) {
    fields.Optional("gravity", gravity);
    fields.Required("rayMask", rayMask);
    fields.Required("navigationMask", navigationMask);

    for (const Field& row : fields.TakeRequired("meets").Entries()) {
        const auto layer = row.KeyAs<Layer>();
        for (const Layer other : row.As<std::vector<Layer>>()) {
            // Entered both ways, so a pair need be listed only once: 5 in the row of 3 also puts 3
            // in the entry of 5.
            _table.at(layer.index) = MetBy(layer).With(other);
            _table.at(other.index) = MetBy(other).With(layer);
        }
    }
}

}  // namespace nightlark
