#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/parsing.h"
#include "engine/scene/content.h"
#include "engine/scene/internal/naming_assets.h"

namespace nightlark {
namespace {

template <class Number>
Number ReadNumber(const Field& field, std::string_view expectation) {
    const std::optional<Number> number = ParseNumber<Number>(field.Node().text);
    if (!number) {
        field.Fail(expectation);
    }
    return *number;
}

template <class Vector>
Vector ReadVector(const Field& field) {
    if (field.IsScalar()) {
        return Vector(field.As<float>());
    }
    const std::vector<ContentNode>& items = field.Node().children;
    if (!field.IsList() || std::ssize(items) != Vector::length()) {
        field.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        vector[axis] = Field(items[axis], nullptr).As<float>();
    }
    return vector;
}

template <class Names>
std::string Listed(const Names& names) {
    std::string list;
    for (const std::string_view name : names) {
        if (!name.empty()) {
            list.append(list.empty() ? "" : ", ").append(name);
        }
    }
    return list;
}

std::vector<Field> ChildrenOf(const Field& field, ContentNode::Kind kind,
                              std::string_view expectation) {
    if (field.Node().kind != kind && field.Node().kind != ContentNode::Kind::Empty) {
        field.Fail(expectation);
    }
    std::vector<Field> children;
    children.reserve(field.Node().children.size());
    for (const ContentNode& child : field.Node().children) {
        children.emplace_back(child, field.Owner());
    }
    return children;
}

}  // namespace

const std::string& Field::Text() const {
    if (!IsScalar()) {
        Fail("expected a text");
    }
    return _node->text;
}

std::vector<Field> Field::Items() const {
    return ChildrenOf(*this, ContentNode::Kind::List, "expected a list");
}

std::vector<Field> Field::Entries() const {
    return ChildrenOf(*this, ContentNode::Kind::Map, "expected a map of keys to values");
}

Fields::Fields(const Field& map) : _place(&map.Node()), _owner(map.Owner()) {
    for (const Field& entry : map.Entries()) {
        _unread.push_back(&entry.Node());
    }
}

Fields::Fields(std::vector<const ContentNode*> entries, const ContentNode& place, Object* owner)
    : _unread(std::move(entries)), _place(&place), _owner(owner) {}

std::optional<Field> Fields::Take(std::string_view key) {
    const auto found = std::ranges::find(_unread, key, &ContentNode::key);
    if (found == _unread.end()) {
        _notWritten.append(_notWritten.empty() ? "" : ", ").append(key);
        return std::nullopt;
    }
    const Field field(**found, _owner);
    _unread.erase(found);
    return field;
}

Field Fields::TakeRequired(std::string_view key) {
    const std::optional<Field> field = Take(key);
    if (!field) {
        _place->Fail(fmt::format("expected the key \"{}\"", key));
    }
    return *field;
}

void Fields::Check(bool holds, std::string_view problem) const {
    if (!holds) {
        _place->Fail(problem);
    }
}

void Fields::RejectUnknownKeys() const {
    if (!_unread.empty()) {
        _unread.front()->Fail(_notWritten.empty() ? "unknown key; expected no more"
                                                  : "unknown key; expected one of " + _notWritten);
    }
}

void Read(const Field& field, bool& value) {
    value = field.Node().text == "true";
    if (!value && field.Node().text != "false") {
        field.Fail("expected true or false");
    }
}

void Read(const Field& field, int& value) {
    value = ReadNumber<int>(field, "expected a whole number");
}

void Read(const Field& field, float& value) {
    value = ReadNumber<float>(field, "expected a number");
}

void Read(const Field& field, std::string& value) {
    value = field.Text();
}

void Read(const Field& field, Vec2& value) {
    value = ReadVector<Vec2>(field);
}

void Read(const Field& field, Vec3& value) {
    value = ReadVector<Vec3>(field);
}

void Read(const Field& field, Vec4& value) {
    value = ReadVector<Vec4>(field);
}

void Read(const Field& field, Quat& value) {
    if (!field.IsList()) {
        field.Fail("expected [pitch, yaw, roll]");
    }
    value = FromEuler(field.As<Vec3>());
}

void Read(const Field& field, Color& value) {
    const std::string_view text = field.Node().text;
    const std::size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);

    const auto& palette = Palette::Current().colors;
    const auto named = palette.find(name);
    const std::optional<Color> color = named == palette.end() ? ParseHexColor(name) : named->second;
    if (!color) {
        field.Fail(fmt::format(R"(expected a palette colour or "#RRGGBB", not "{}")", name));
    }
    const std::optional<float> alpha =
        slash == std::string_view::npos ? color->a : ParseNumber<float>(text.substr(slash + 1));
    if (!alpha || *alpha != Clamp01(*alpha)) {
        field.Fail("expected an opacity from 0 to 1 after the slash");
    }
    value = color->WithAlpha(*alpha);
}

void Read(const Field& field, Layer& value) {
    const std::vector<std::string>& names = Layers::Current().names;
    if (std::ranges::find(names, field.Text()) == names.end()) {
        field.Fail("expected one of the layers " + Listed(names));
    }
    value = Layer::Named(field.Text());
}

void Read(const Field& field, LayerMask& value) {
    value = {};
    for (const Field& item : field.Items()) {
        value = value.With(item.As<Layer>());
    }
}

std::size_t detail::ReadEnumerator(const Field& field, std::span<const std::string_view> names) {
    const std::optional<std::size_t> index = IndexOfName(names, field.Node().text);
    if (!index) {
        field.Fail("expected one of " + Listed(names));
    }
    return *index;
}

Asset& detail::ReadAsset(const Field& field) {
    Content& content = Content::Current();
    if (!content.Exists(field.Text())) {
        field.Fail(fmt::format(R"(expected a resource path, but there is no "{}")", field.Text()));
    }
    if (content.IsLoading(field.Text())) {
        field.Fail(fmt::format(R"("{}" includes itself)", field.Text()));
    }
    return content.Load(field.Text());
}

}  // namespace nightlark
