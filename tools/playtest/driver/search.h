// Finds objects and controls by what a script calls them.
//
// A name is an object's own or that of a component on it. `Kitchen/Door` is a `Door` anywhere under
// a `Kitchen`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace nightlark::playtest {

/// The objects of that name, oldest first.
std::vector<Object*> ObjectsNamed(std::string_view name, Inactive inactive = Inactive::Skip);

/// The visible controls of that name; without any, those that show this very text. With `beside`,
/// only the one that is the closest relative of a text that holds it, such as a row's own button.
std::vector<Object*> ControlsNamed(std::string_view name, std::string_view beside = {});

/// A point on the screen from which a press would really reach the control.
std::optional<Vec2> ReachablePoint(const Object& control);

/// The middle of its first collider or else of its first model, on it or below it; else its origin.
Vec3 MiddleOf(const Object& object);

/// The hero. Null while there is none.
Object* FindPlayer();

/// The paths of the visible controls, with a mark on those that no press can reach.
std::vector<std::string> DescribeControls();
/// One to a line, each indented.
std::string Listed(const std::vector<std::string>& items);

}  // namespace nightlark::playtest
