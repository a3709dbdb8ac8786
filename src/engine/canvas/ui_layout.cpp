/*
 * Sizes the active children of an object and places them one after another in a row or column.
 * Each pass first settles the children's sizes, then adds up the line's length, and only then
 * positions them, since a centred or right-aligned line cannot start before its length is known.
 * Nothing but the number of children is remembered between passes.
 */
#include "engine/canvas/ui_layout.h"

#include "engine/canvas/internal/ui_tree.h"
#include "engine/canvas/text.h"
#include "engine/canvas/ui_group.h"

namespace nightlark {
namespace {

bool IsHidden(const Object& object) {
    const auto* group = object.FindInParents<UiGroup>();
    return group && group->Alpha() == 0;
}

}  // namespace

void UiLayout::Describe(Fields& fields) {
    fields.Optional("direction", _direction);
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
    fields.Optional("stretchesChildren", _stretchesChildren);
    fields.Optional("fitsChildren", _fitsChildren);
}

void UiLayout::OnCreate() {
    UiTree::Current().Add(*this);
}

std::vector<UiRect*> UiLayout::SizeChildren() const {
    std::vector<UiRect*> children;
    for (Object* child : Owner().Children()) {
        UiRect* rect = child->IsActiveSelf() ? child->Find<UiRect>() : nullptr;
        if (!rect) {
            continue;
        }
        // Stretching comes first because a text in a column takes its height from the width it
        // wraps in.
        if (_stretchesChildren) {
            const int across = _direction == Direction::Row ? 1 : 0;
            rect->Stretch(across, _padding[across]);
        }
        if (const auto* entry = child->Find<LayoutEntry>()) {
            const float preferred = entry->PreferredHeight();
            // A preferred height of 0 leaves the rectangle's own, and the minimum applies to
            // either: preferred 0, own 40 and minimum 60 give 60. A text beside an entry is not
            // fitted here.
            rect->SetHeight(
                std::max(preferred > 0 ? preferred : rect->Length(1), entry->MinHeight()));
        } else if (auto* text = child->Find<Text>()) {
            text->FitRect();
        }
        children.push_back(rect);
    }
    return children;
}

void UiLayout::Arrange() {
    const std::size_t count = Owner().Children().size();
    // The count, inactive children included, is stored even when the pass is skipped, so a hidden
    // layout runs once after its number of children changes.
    if (std::exchange(_arrangedChildren, count) == count && IsHidden(Owner())) {
        return;
    }
    const int along = _direction == Direction::Row ? 0 : 1;
    const std::vector<UiRect*> children = SizeChildren();
    // One spacing too few at the start makes up for the one added after the last child: 100 and 50
    // with a spacing of 10 give 160.
    float length = children.empty() ? 0 : -_spacing;
    for (const UiRect* child : children) {
        length += child->Length(along) + _spacing;
    }
    if (_fitsChildren) {
        UiRect::Of(Owner()).SetLength(along, length + 2 * _padding[along]);
    }

    // Each child is anchored at the point that the line is aligned to.
    const Vec2 anchor = AnchorPoint(_align);
    // The padding pushes inwards: plus at anchor 0, minus at anchor 1, and nothing at the centre.
    const Vec2 inset = _padding * (1.0f - 2.0f * anchor);
    float covered = 0;
    for (UiRect* child : children) {
        const float own = child->Length(along);
        // Y points up, so a column measures from its bottom end and the first child comes out on
        // top.
        const float before = _direction == Direction::Row ? covered : length - covered - own;
        covered += own + _spacing;
        Vec2 min = child->AnchorMin();
        Vec2 max = child->AnchorMax();
        Vec2 position = child->AnchoredPosition();
        min[along] = max[along] = anchor[along];
        // For a centred row of 100 and 50 with a spacing of 10 and central pivots, the positions
        // are -80 + 0 + 50 = -30 and -80 + 110 + 25 = 55.
        position[along] =
            inset[along] - anchor[along] * length + before + child->Pivot()[along] * own;
        // A child that stretches across the line keeps its place there.
        if (const int across = 1 - along; min[across] == max[across]) {
            min[across] = max[across] = anchor[across];
            position[across] =
                inset[across] + (child->Pivot()[across] - anchor[across]) * child->Length(across);
        }
        child->SetAnchors(min, max);
        child->SetAnchoredPosition(position);
        // The anchors now coincide along the line, which changes what the stored size means, so
        // the length measured before is set again.
        child->SetLength(along, own);
    }
}

void LayoutEntry::Describe(Fields& fields) {
    fields.Optional("preferredHeight", _preferredHeight);
    fields.Optional("minHeight", _minHeight);
}

}  // namespace nightlark
