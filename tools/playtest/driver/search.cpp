/*
 * Turns the names in a script into live objects, and controls into points that can be pressed.
 * Objects come from a walk over the whole scene tree, controls from the list of visible ones, and
 * both go through the same path matching. What a press would hit is asked of the canvas itself and
 * not worked out from rectangles alone. The pointers are those of the scene at the time of the
 * call, so search again after frames in which objects may go.
 */
#include "driver/search.h"

#include <algorithm>

#include "engine/canvas/inspection.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/world.h"
#include "player/health/player_health.h"

namespace nightlark::playtest {
namespace {

// `typeid` on a reference gives the component's real class, not the base that the list is declared
// with.
bool IsCalled(const Object& object, std::string_view name) {
    return object.Name() == name || std::ranges::any_of(object.Components(), [&](const auto& one) {
               const Component& component = *one;
               return TypeName(typeid(component)) == name;
           });
}

// Works from the last part backwards. For `House/Kitchen/Door` the object must be a `Door`, and
// something above it must match `House/Kitchen` in turn. Levels in between may be skipped, and the
// search goes on past a `Kitchen` that has no `House` above it.
bool Matches(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return IsCalled(object, path);
    }
    if (!IsCalled(object, path.substr(slash + 1))) {
        return false;
    }
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

bool Shows(const Object& object, const std::function<bool(const std::string&)>& isWanted) {
    return std::ranges::any_of(object.FindAllInChildren<Text>(),
                               [&](const Text* text) { return isWanted(text->PlainText()); });
}

/// How many levels above the control the nearest object is that shows the text.
std::optional<int> LevelsTo(const Object& control, std::string_view text) {
    // A button whose own row shows the text gets 1. A button in the next row finds it only in the
    // list around both rows and gets 2, so the lower number marks the right row.
    const auto holdsText = [&](const std::string& one) { return one.find(text) != one.npos; };
    int levels = 0;
    for (const Object* above = &control; above; above = above->Parent(), ++levels) {
        if (Shows(*above, holdsText)) {
            return levels;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Object*> ObjectsNamed(std::string_view name, Inactive inactive) {
    std::vector<Object*> found;
    for (const Object* root : World::Current().Roots()) {
        std::ranges::copy_if(
            root->Subtree(inactive), std::back_inserter(found), [&](const Object* one) {
                // Checked on each object too, so that `Skip` yields active ones only, whatever the
                // subtree hands over.
                return (one->IsActive() || inactive == Inactive::Include) && Matches(*one, name);
            });
    }
    return found;
}

// A match by name or path rules out the search by text. The shown text must equal `name` in full,
// whereas `beside` may be just a part of one.
std::vector<Object*> ControlsNamed(std::string_view name, std::string_view beside) {
    const std::vector<Object*> visible = VisibleControls();
    std::vector<Object*> found;
    std::ranges::copy_if(visible, std::back_inserter(found),
                         [&](const Object* one) { return Matches(*one, name); });
    if (found.empty()) {
        // Backwards, so that a button comes before the scroll area or the window that holds it.
        std::copy_if(visible.rbegin(), visible.rend(), std::back_inserter(found),
                     [&](const Object* one) {
                         return Shows(*one, [&](const std::string& text) { return text == name; });
                     });
    }
    if (beside.empty()) {
        return found;
    }

    const auto levels = [&](const Object* one) { return LevelsTo(*one, beside); };
    // This has to come before the minimum: an empty optional compares less than any number, so a
    // control without the text would win.
    std::erase_if(found, [&](const Object* one) { return !levels(one); });
    return found.empty() ? found : std::vector{std::ranges::min(found, {}, levels)};
}

// Tries 25 points, the centre first, as another control may cover part of this one. For a
// rectangle at (100, 200) of size (200, 100) that is (200, 250), then (160, 250). A point over a
// control nested in this one does not count, since the hit must be this very object.
std::optional<Vec2> ReachablePoint(const Object& control) {
    const Rect rect = ScreenRectOf(control);
    for (const float y : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 point = rect.min + rect.size * Vec2(x, y);
            if (ControlAt(point) == &control) {
                return point;
            }
        }
    }
    return std::nullopt;
}

Vec3 MiddleOf(const Object& object) {
    // Disabled colliders are passed over. The result is the centre of the box around the
    // triangles, not their average, so finely divided parts do not pull it aside.
    for (const Collider* collider : object.FindAllInChildren<Collider>()) {
        if (collider->IsEnabled()) {
            Bounds bounds;
            for (const Vec3& corner : collider->WorldTriangles()) {
                bounds.Include(corner);
            }
            return bounds.Center();
        }
    }
    const auto* renderer = object.FindInChildren<ModelRenderer>();
    return renderer ? renderer->WorldBounds().Center() : object.Position();
}

// The hero is known by his health component, whatever his object is called.
Object* FindPlayer() {
    const auto* health = FindInScene<PlayerHealth>();
    return health ? &health->Owner() : nullptr;
}

std::vector<std::string> DescribeControls() {
    std::vector<std::string> lines;
    for (const Object* control : VisibleControls()) {
        lines.push_back(control->Path() + (ReachablePoint(*control) ? "" : " (out of reach)"));
    }
    return lines;
}

std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += "\n  " + item;
    }
    // Each item brings its own line break, so the text can directly follow a heading; " none"
    // keeps that readable for an empty list.
    return items.empty() ? " none" : text;
}

}  // namespace nightlark::playtest
