// Templates and scenes: trees of objects written as content.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/content.h"

namespace nightlark {

/// One object as content describes it, with its templates and overrides already merged in.
struct Blueprint {
    struct ComponentPlan {
        const ContentNode* source = nullptr;  // its key is `Type` or `Type#label`
        std::vector<const ContentNode*> fields;
    };

    const ContentNode* source = nullptr;
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    bool isActive = true;
    std::optional<Layer> layer;
    std::optional<bool> isStatic;
    std::vector<ComponentPlan> components;
    std::vector<Blueprint> children;

    /// Reads `template`, `name`, `position`, `rotation`, `scale`, `active`, `layer`, `static`,
    /// `components`, `children`, and `overrides` (descendants by path, each with these same keys).
    void Describe(Fields& fields);
};

/// A file that describes one object. `Instantiate` makes copies of it.
class Template final : public Asset {
public:
    void Describe(Fields& fields) override;
    const Blueprint& Root() const { return _root; }

private:
    Blueprint _root;
};

/// A file in Scenes/ with a list of `objects`. The file's name is the scene's.
class Scene final : public Asset {
public:
    static constexpr std::string_view Folder = "Scenes";

    static const Scene& Named(std::string_view name);

    void Describe(Fields& fields) override;
    /// An object that stands for the scene, with the scene's objects as its children.
    const Blueprint& Root() const { return _root; }

private:
    Blueprint _root;
};

}  // namespace nightlark
