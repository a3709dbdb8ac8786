// How components and assets take their values from content.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/names.h"
#include "engine/base/ref.h"
#include "engine/scene/content_node.h"
#include "engine/scene/layers.h"

namespace nightlark {

class Asset;
class Component;
class Fields;
class Object;

/// One value in a content file. A type becomes readable by having `void Describe(Fields&)`, or
/// through a function `void Read(const Field&, T&)` declared beside it.
class Field {
public:
    /// `owner` is the object from which references are looked up; assets have none.
    Field(const ContentNode& node, Object* owner) : _node(&node), _owner(owner) {}

    bool IsScalar() const { return _node->kind == ContentNode::Kind::Scalar; }
    bool IsList() const { return _node->kind == ContentNode::Kind::List; }
    bool IsMap() const { return _node->kind == ContentNode::Kind::Map; }
    const ContentNode& Node() const { return *_node; }
    Object* Owner() const { return _owner; }
    const std::string& Key() const { return _node->key; }

    // Each of these fails when the value has another shape.
    const std::string& Text() const;
    std::vector<Field> Items() const;
    std::vector<Field> Entries() const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    /// Reads a map entry's key as a value, such as a time or a layer.
    template <class T>
    T KeyAs() const {
        const ContentNode key{ContentNode::Kind::Scalar, {}, Key(), {}, _node->file, _node->line};
        return Field(key, _owner).As<T>();
    }

    /// Throws a `ContentError` that names the file and line.
    [[noreturn]] void Fail(std::string_view problem) const { _node->Fail(problem); }

private:
    const ContentNode* _node;
    Object* _owner;
};

/// The keys written for one component or record. A key that nobody asks for is an error.
class Fields {
public:
    explicit Fields(const Field& map);
    /// Keys gathered from a template and its overrides; `place` stands for them in errors.
    Fields(std::vector<const ContentNode*> entries, const ContentNode& place, Object* owner);

    /// Leaves `value` at its default when the key is not written.
    template <class T>
    void Optional(std::string_view key, T& value) {
        if (const std::optional<Field> field = Take(key)) {
            Read(*field, value);
        }
    }

    template <class T>
    void Required(std::string_view key, T& value) {
        Read(TakeRequired(key), value);
    }

    std::optional<Field> Take(std::string_view key);
    Field TakeRequired(std::string_view key);

    /// For rules that span keys, such as "min is below max".
    void Check(bool holds, std::string_view problem) const;
    void RejectUnknownKeys() const;

private:
    std::vector<const ContentNode*> _unread;
    std::string _notWritten;  // the keys asked for in vain, which a misspelt key may have meant
    const ContentNode* _place;
    Object* _owner;
};

/// A map with keys of the author's choosing, in the file's order.
template <class T>
using NamedList = std::vector<std::pair<std::string, T>>;

void Read(const Field& field, bool& value);
void Read(const Field& field, int& value);
void Read(const Field& field, float& value);
void Read(const Field& field, std::string& value);
/// `[x, y]`, or one number for all components. Likewise the longer vectors.
void Read(const Field& field, Vec2& value);
void Read(const Field& field, Vec3& value);
void Read(const Field& field, Vec4& value);
/// Euler angles, `[pitch, yaw, roll]`.
void Read(const Field& field, Quat& value);
/// A name from Settings/Palette or "#RRGGBB(AA)", either with an optional "/alpha" as in "ink/0.6".
void Read(const Field& field, Color& value);
void Read(const Field& field, Layer& value);
/// A list of layer names.
void Read(const Field& field, LayerMask& value);

namespace detail {
std::size_t ReadEnumerator(const Field& field, std::span<const std::string_view> names);
Asset& ReadAsset(const Field& field);
Object& ReadObject(const Field& field);
Component& ReadComponent(const Field& field, const std::type_info& type,
                         bool (*matches)(const Component&));
std::function<void()> ReadCall(const Field& field);
}  // namespace detail

template <class T>
requires std::is_enum_v<T>
void Read(const Field& field, T& value) {
    value = static_cast<T>(detail::ReadEnumerator(field, EnumNames<T>()));
}

template <class T>
requires requires(T value, Fields& fields) {
    value.Describe(fields);
}
void Read(const Field& field, T& value) {
    Fields fields(field);
    value.Describe(fields);
    fields.RejectUnknownKeys();
}

/// An asset, by its resource path.
template <std::derived_from<Asset> T>
void Read(const Field& field, T*& value) {
    value = dynamic_cast<T*>(&detail::ReadAsset(field));
    if (!value) {
        field.Fail("expected the path of a " + TypeName(typeid(T)));
    }
}

/// An object, or the `T` on it, by a path of names such as `Porch/Lamp`. The path is tried from the
/// owner, then from each of its ancestors. `.` is the owner and `..` its parent; `Lamp#hum` picks
/// the component written as `AudioEmitter#hum`.
template <class T>
void Read(const Field& field, Ref<T>& value) {
    if constexpr (std::same_as<T, Object>) {
        value = &detail::ReadObject(field);
    } else {
        value = dynamic_cast<T*>(&detail::ReadComponent(field, typeid(T), [](const auto& one) {
            return dynamic_cast<const T*>(&one) != nullptr;
        }));
    }
}

/// Listeners bound in content: a list of `{target: path, call: Component.Operation, with: value}`.
template <class... Args>
void Read(const Field& field, Event<Args...>& event) {
    for (const Field& item : field.Items()) {
        event.SubscribeForever([call = detail::ReadCall(item)](Args...) { call(); });
    }
}

template <class T>
void Read(const Field& field, std::optional<T>& value) {
    Read(field, value.emplace());
}

template <class T>
void Read(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Field& item : field.Items()) {
        Read(item, values.emplace_back());
    }
}

template <class T>
void Read(const Field& field, NamedList<T>& values) {
    values.clear();
    for (const Field& entry : field.Entries()) {
        values.emplace_back(entry.Key(), entry.As<T>());
    }
}

}  // namespace nightlark
