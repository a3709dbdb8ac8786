/*
 * Reads content into trees of blueprints. A blueprint first copies its base template, then lays
 * its own values, components, children and overrides over that copy, so content states only what
 * differs. Plans and sources are plain pointers to content nodes, which must therefore outlive the
 * blueprints.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>

#include <algorithm>

namespace nightlark {
namespace {

void MergeComponent(std::vector<Blueprint::ComponentPlan>& plans, const Field& written) {
    // The whole key is compared, so `Type#a` and `Type#b` stay separate plans.
    auto plan = std::ranges::find(plans, written.Key(), [](auto& one) { return one.source->key; });
    if (plan == plans.end()) {
        plan = plans.emplace(plans.end());
    }
    plan->source = &written.Node();
    // A field written again replaces the inherited one and moves to the end: a and b, overlaid
    // with a and c, give b, a, c.
    for (const Field& entry : written.Entries()) {
        std::erase_if(plan->fields,
                      [&](const ContentNode* old) { return old->key == entry.Key(); });
        plan->fields.push_back(&entry.Node());
    }
}

Blueprint& Descendant(Blueprint& from, std::string_view path, const Field& written) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // A missing child and a duplicated name both fail, since either leaves the path without a
    // single target. For `arm/hand`, this call finds `arm` and the next looks for `hand` under it.
    if (std::ranges::count(from.children, name, &Blueprint::name) != 1) {
        written.Fail(fmt::format(R"(expected one child named "{}" under "{}")", name, from.name));
    }
    Blueprint& child = *std::ranges::find(from.children, name, &Blueprint::name);
    return slash == std::string_view::npos ? child
                                           : Descendant(child, path.substr(slash + 1), written);
}

void AppendChildren(Blueprint& parent, const Field& list) {
    for (const Field& item : list.Items()) {
        Blueprint& child = parent.children.emplace_back();
        Read(item, child);
        child.source = &item.Node();
    }
}

}  // namespace

void Blueprint::Describe(Fields& fields) {
    // The base must come first, because the assignment replaces the whole blueprint.
    if (const std::optional<Field> base = fields.Take("template")) {
        *this = base->As<const Template*>()->Root();
    }
    fields.Optional("name", name);
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    fields.Optional("active", isActive);
    fields.Optional("layer", layer);
    fields.Optional("static", isStatic);

    if (const std::optional<Field> written = fields.Take("components")) {
        for (const Field& component : written->Entries()) {
            MergeComponent(components, component);
        }
    }
    if (const std::optional<Field> written = fields.Take("children")) {
        AppendChildren(*this, *written);
    }
    // Overrides come last so that their paths reach inherited children as well as those just
    // appended.
    if (const std::optional<Field> written = fields.Take("overrides")) {
        for (const Field& entry : written->Entries()) {
            Read(entry, Descendant(*this, entry.Key(), entry));
        }
    }
}

void Template::Describe(Fields& fields) {
    _root.Describe(fields);
    // Set after Describe, which may have copied the base's source.
    _root.source = &Source();
    // Looks at this file's own text, so a name inherited from the base gives way to the asset's
    // name.
    if (!Source().Find("name")) {
        _root.name = Name();
    }
}

const Scene& Scene::Named(std::string_view name) {
    return Content::Current().Load<Scene>(fmt::format("{}/{}", Folder, name));
}

void Scene::Describe(Fields& fields) {
    _root.source = &Source();
    _root.name = Name();
    AppendChildren(_root, fields.TakeRequired("objects"));
}

}  // namespace nightlark
