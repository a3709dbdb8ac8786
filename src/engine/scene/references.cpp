// Reading the fields that point at other objects, components and operations.
#include <fmt/core.h>

#include "engine/scene/component.h"
#include "engine/scene/operations.h"

namespace nightlark {
namespace {

/// A template's references stay inside the tree that is being built.
Object* EnclosingScope(const Object& object) {
    // A staged tree may hang under a live parent. The two differ in IsStaged there, so the search
    // ends at the staged root.
    Object* parent = object.Parent();
    return parent && parent->IsStaged() == object.IsStaged() ? parent : nullptr;
}

Object* Step(Object& from, std::string_view name, const Field& field) {
    // An empty name stays in place, so "#hum" picks a component on the starting object itself.
    if (name.empty() || name == ".") {
        return &from;
    }
    if (name == "..") {
        return EnclosingScope(from);
    }
    Object* match = nullptr;
    for (Object* child : from.Children()) {
        // The exchange returns the earlier match, which is null for the first child of that name.
        // A second one makes the path ambiguous and fails, rather than letting the order of
        // children decide.
        if (child->Name() == name && std::exchange(match, child)) {
            field.Fail(fmt::format(R"(expected one object named "{}", not several)", name));
        }
    }
    return match;
}

Object* Follow(Object& from, std::string_view path, const Field& field) {
    const std::size_t slash = path.find('/');
    Object* next = Step(from, path.substr(0, slash), field);
    const bool isLast = slash == std::string_view::npos;
    return !next || isLast ? next : Follow(*next, path.substr(slash + 1), field);
}

Object& Resolve(std::string_view path, const Field& field) {
    // For an owner House/Door, "Porch/Lamp" is tried below Door and then below House. The nearest
    // scope where the whole path fits wins. Without an owner, as in assets, the loop never runs
    // and the reading fails.
    for (Object* scope = field.Owner(); scope; scope = EnclosingScope(*scope)) {
        if (Object* found = Follow(*scope, path, field)) {
            return *found;
        }
    }
    field.Fail(fmt::format(R"(expected the path of an object, but there is no "{}")", path));
}

/// Splits "name#label".
std::pair<std::string_view, std::string_view> SplitLabel(std::string_view text) {
    const std::size_t mark = text.find('#');
    // Text without a mark gives an empty label, which Pick takes as "any", so the first matching
    // component is chosen.
    return {text.substr(0, mark), mark == std::string_view::npos ? "" : text.substr(mark + 1)};
}

template <class Predicate>
Component& Pick(const Object& object, std::string_view label, const Predicate& matches,
                const Field& field, const std::function<std::string()>& wanted) {
    for (const auto& component : object.Components()) {
        if (matches(*component) && (label.empty() || component->Label() == label)) {
            return *component;
        }
    }
    field.Fail(fmt::format(R"(expected a {} on "{}")", wanted(), object.Path()));
}

}  // namespace

Object& detail::ReadObject(const Field& field) {
    return Resolve(field.Text(), field);
}

Component& detail::ReadComponent(const Field& field, const std::type_info& type,
                                 bool (*matches)(const Component&)) {
    const auto [path, label] = SplitLabel(field.Text());
    return Pick(Resolve(path, field), label, matches, field, [&] { return TypeName(type); });
}

std::function<void()> detail::ReadCall(const Field& field) {
    Fields fields(field);
    const std::optional<Field> target = fields.Take("target");
    const Field call = fields.TakeRequired("call");
    const std::optional<Field> argument = fields.Take("with");
    // Must follow the three keys above, since a key counts as unknown until it has been taken.
    fields.RejectUnknownKeys();

    const std::size_t dot = call.Text().find('.');
    if (dot == std::string::npos) {
        call.Fail("expected Component.Operation");
    }
    // "Door.Open" splits into the type "Door" and the operation "Open".
    const std::string type = call.Text().substr(0, dot);
    const std::string name = call.Text().substr(dot + 1);
    // Without a target the call goes to a component on the owner itself.
    const auto [path, label] = SplitLabel(target ? std::string_view(target->Text()) : ".");
    // Compares the name of the component's exact class, so naming a base class finds nothing here,
    // whereas ReadComponent also accepts derived classes.
    const auto isOfType = [&](const Component& one) { return TypeName(typeid(one)) == type; };
    Component& component = Pick(Resolve(path, call), label, isOfType, call, [&] { return type; });

    Operations operations(name, argument);
    // The component offers its operations by name, and the one that fits both the name and the
    // presence of a value is kept. The value is read during this call, so a malformed one fails
    // now and not when the event fires.
    component.Offer(operations);
    if (!operations.Bound()) {
        call.Fail(fmt::format("{} offers no operation {} that takes {}", type, name,
                              argument ? "a value" : "no value"));
    }
    // The listener can outlast the component, so it holds a Ref and does nothing once that is
    // empty. It copies the operation because `operations` ends with this function.
    return [alive = Ref<Component>(&component), operation = operations.Bound()] {
        if (alive) {
            operation();
        }
    };
}

}  // namespace nightlark
