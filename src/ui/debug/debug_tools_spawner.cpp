/*
 * Start copies the template in as a child of this object if the settings have debug tools, and
 * otherwise does nothing.
 */
#include "ui/debug/debug_tools_spawner.h"

#include "engine/scene/application.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace nightlark {

void DebugToolsSpawner::Describe(Fields& fields) {
    fields.Required("tools", _tools);
}

void DebugToolsSpawner::Start() {
    if (Application::Current().Settings().hasDebugTools) {
        Instantiate(*_tools, &Owner());
    }
}

}  // namespace nightlark
