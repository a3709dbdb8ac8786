// Rows and columns of interface objects.
#pragma once

#include <vector>

#include "engine/canvas/ui_rect.h"

namespace nightlark {

/// Lines up those of its active children that have a rectangle, left to right or top to bottom.
class UiLayout final : public Component {
public:
    enum class Direction { Row, Column };

    /// The canvas calls this after the late updates. A hidden layout only takes in new children.
    void Arrange();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::vector<UiRect*> SizeChildren() const;

    Direction _direction = Direction::Row;
    float _spacing = 0;
    Vec2 _padding;
    Anchor _align = Anchor::Center;
    bool _stretchesChildren = false;  // across the line
    bool _fitsChildren = false;       // its own rectangle is as long as the line
    std::size_t _arrangedChildren = 0;
};

/// The height that a layout gives this object in place of the rectangle's own. 0 is no wish.
class LayoutEntry final : public Component {
public:
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float height) { _minHeight = height; }

    void Describe(Fields& fields) override;

private:
    float _preferredHeight = 0;
    float _minHeight = 0;
};

}  // namespace nightlark
