// Holds the open scene's mesh and moves the agents.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/internal/navigation_mesh.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/module.h"

namespace nightlark {

class NavigationModule final : public Module {
public:
    std::vector<NavigationAgent*> agents;

    static NavigationModule& Current();
    static std::string FileOf(const std::string& sceneName);

    /// Null when the scene has nothing to walk on.
    const std::shared_ptr<NavigationMesh>& Mesh();

    void OnSceneOpening(const std::string& /*name*/) override { _mesh.reset(); }
    void Animate() override;

private:
    std::optional<std::shared_ptr<NavigationMesh>> _mesh;  // empty until first asked for
};

}  // namespace nightlark
