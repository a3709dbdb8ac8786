/*
 * Turns one node of the interface tree into brush calls: `DrawNode` draws the outline, then the
 * image over it, then the text on top. Within `DrawImage` the order is shadow, sprite or cutout,
 * and rim. Sizes are in the node's own units, Y up, and the brush gets the node's placement and
 * clip. `CoversScreen` has to keep up with `DrawImage`: any new effect that lets the background
 * through must make it false.
 */
#include "engine/canvas/internal/node_drawing.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_outline.h"
#include "engine/render/pictures.h"

namespace nightlark {
namespace {

// Half a step of an 8-bit channel.
constexpr float Invisible = 0.5f / 255;
constexpr float ShadowAlpha = 0.45f;
constexpr float TextShadowAlpha = 0.7f;
constexpr float TextShadowDrop = 1.5f;  // units
constexpr float HoleRadius = 26;        // units

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

/// As the colour shows through a veil that lies over it; it keeps its own opacity.
Color Veiled(Color color, Color veil) {
    const Vec3 seen =
        glm::mix(Vec3(color.r, color.g, color.b), Vec3(veil.r, veil.g, veil.b), veil.a);
    return {seen.r, seen.g, seen.b, color.a};
}

Rect Centered(Vec2 size, Vec2 center) {
    return {center - size * 0.5f, size};
}

/// The largest rectangle of this aspect inside `room`.
Rect Fitted(Vec2 aspect, Rect room) {
    return Centered(aspect * std::min(room.size.x / aspect.x, room.size.y / aspect.y),
                    room.Center());
}

Sprite ScaledShape(const Image& image) {
    const Sprite& sprite = image.Sprite();
    // The floor keeps a multiplier of 0 from dividing by zero. A multiplier of 2 turns a radius of
    // 12 into 6, while the blur is not scaled.
    const float scale = 1 / std::max(image.PixelsPerUnitMultiplier(), 0.01f);
    return {.radius = sprite.radius * scale, .border = sprite.border * scale, .blur = sprite.blur};
}

void DrawOutline(Brush& brush, const UiNode& node) {
    const float width = node.outline->Width();
    const Color color = Faded(node.outline->Color(), node.alpha);
    // With a width of 2, the solid ring starts 2 units outside the image and is 3 wide, so it
    // reaches 1 unit under the image, which is drawn later, and no gap shows. The soft ring starts
    // 2 units further out. Each radius grows with its rectangle, so the corners stay concentric.
    const Rect area = Grown(node.placement.rect, width);
    const float radius = ScaledShape(*node.image).radius + width;
    brush.SetColor(Faded(color, 0.7f));
    brush.DrawShape(Grown(area, width),
                    {.radius = radius + width, .border = 2 * width, .blur = 3 * width});
    brush.SetColor(color);
    brush.DrawShape(area, {.radius = radius, .border = width + 1});
}

void DrawCutout(Brush& brush, const UiNode& node) {
    const ImageMaterial& material = node.image->Material();
    const Vec2 screen = Canvas::Size();
    // The centre is a fraction of the canvas and goes through screen pixels to reach the node's
    // units: 0.5 of a canvas 1000 units wide at scale 2 is pixel 1000. The size is taken in canvas
    // units directly.
    const Vec2 center = Vec2(material.Parameter("_CutoutCenter")) * screen * Canvas::ScaleFactor();
    const Rect hole =
        Centered(Vec2(material.Parameter("_CutoutSize")) * screen, node.placement.ToLocal(center));
    brush.DrawAroundHole(node.placement.rect, hole, HoleRadius,
                         material.Parameter("_Softness").x * screen.y);
}

void DrawSprite(Brush& brush, const Image& image, Rect area) {
    const Sprite& sprite = image.Sprite();
    if (sprite.kind == Sprite::Kind::Shape) {
        brush.DrawShape(area, ScaledShape(image));
    } else if (sprite.kind == Sprite::Kind::Icon) {
        if (const std::optional<Glyph> icon = Fonts::Current().Icon(sprite.name)) {
            brush.DrawGlyph({.glyph = *icon, .size = area.size.y}, area.min, false);
        }
    } else if (sprite.kind == Sprite::Kind::Model) {
        brush.DrawPicture(area, ModelPicture(sprite.name), {{0, 0}, {1, 1}}, 0);
    } else {
        const Bitmap& picture = ScenePicture(sprite.name);
        // The picture is cropped to the area's aspect and not stretched: for a square picture in a
        // 200 by 100 area the aspect (2, 1) fits the unit square as (1, 0.5), the middle half of
        // its height.
        const Rect part = Fitted(area.size / Vec2(picture.width, picture.height), {{0, 0}, {1, 1}});
        brush.DrawPicture(area, picture, part, image.Look().rounding);
    }
}

void DrawImage(Brush& brush, const UiNode& node) {
    const Image& image = *node.image;
    const Image::Style& style = image.Look();
    const Sprite::Kind kind = image.Sprite().kind;
    const Color tint = Faded(node.button ? node.button->Tint() : Color(), node.alpha);
    const Color color = Times(image.Color(), tint);
    // `DrawSprite` takes any kind it does not name for a scene picture, so `None` must stop here.
    if (kind == Sprite::Kind::None || color.a < Invisible || !HasArea(node.placement.rect)) {
        return;
    }
    const bool isSquare =
        image.KeepsAspect() || kind == Sprite::Kind::Icon || kind == Sprite::Kind::Model;
    const Rect area = isSquare ? Fitted({1, 1}, node.placement.rect) : node.placement.rect;
    const float radius = ScaledShape(image).radius;

    if (image.FillAmount() < 1) {
        // Set first, so that the crop holds for the shadow and the rim as well.
        brush.CropTo(image.FilledPart(area));
    }
    if (style.shadow > 0) {
        brush.SetColor({0, 0, 0, ShadowAlpha * color.a});
        // Under a nearly opaque image the shadow's middle would hardly show.
        brush.DrawShape({area.min - Vec2(0, style.shadow * 0.4f), area.size},
                        {.radius = radius, .blur = style.shadow},
                        color.a > 0.9f ? Brush::Middle::Skip : Brush::Middle::Draw);
    }
    brush.SetColors(color, Times(color, style.shade.value_or(Color())));
    if (image.Material().shader == ImageMaterial::Shader::Cutout) {
        DrawCutout(brush, node);
    } else {
        // The image's soft edge would show as a fringe around a solid rim.
        DrawSprite(brush, image, style.rim && style.rim->a >= 1 ? Grown(area, -1) : area);
    }
    if (style.rim) {
        // The rim takes the button's tint and the node's alpha, but not the image's own colour.
        brush.SetColor(Times(*style.rim, tint));
        brush.DrawShape(area, {.radius = radius, .border = style.rimWidth});
    }
}

}  // namespace

bool CoversScreen(const UiNode& node) {
    const Image* image = node.image;
    // A button's tint is not part of this product, so buttons are ruled out altogether.
    if (!image || node.button ||
        node.alpha * image->Color().a * image->Look().shade.value_or(Color()).a < 1) {
        return false;
    }
    const Sprite& sprite = image->Sprite();
    const bool isSolid = sprite.kind == Sprite::Kind::Shape && sprite.radius == 0 &&
                         sprite.border == 0 && sprite.blur == 0 && image->FillAmount() >= 1 &&
                         !image->KeepsAspect() && !image->Look().rim &&
                         image->Material().shader == ImageMaterial::Shader::Plain;
    const bool isUpright = node.placement.right.y == 0;
    // Both rectangles are in pixels and `covered` lies within `screen`, so comparing their sizes
    // is enough. A turned rectangle fills less than its bounds, hence the upright test.
    const Rect screen = Placement::WholeScreen().ScreenBounds();
    const Rect covered =
        Intersection(Intersection(node.clip, screen), node.placement.ScreenBounds());
    return isSolid && isUpright && glm::distance(covered.size, screen.size) < 0.5f;
}

void DrawNode(const UiNode& node, DrawList& list, MaskAtlas& atlas) {
    if ((!node.image && !node.text) || !node.IsVisible()) {
        return;
    }
    if (node.image) {
        Brush brush(list, atlas, node.placement, node.clip);
        if (node.outline) {
            DrawOutline(brush, node);
        }
        DrawImage(brush, node);
    }
    if (node.text) {
        // A fresh brush, because `DrawImage` may have cropped the first one to the filled part.
        Brush brush(list, atlas, node.placement, node.clip);
        const Rect& room = node.placement.rect;
        DrawText(brush, node.text->LayOut(room.size), room.min,
                 Faded(node.text->Color(), node.alpha), node.text->HasShadow(), node.text->Veil());
    }
}

void DrawText(Brush& brush, const TextLayout& layout, Vec2 origin, Color color, bool hasShadow,
              Color veil) {
    if (color.a < Invisible) {
        return;
    }
    if (hasShadow) {
        brush.SetColor({0, 0, 0, TextShadowAlpha * color.a});
        // All shadows go before the letters, so that none falls on a neighbouring letter.
        for (const TextLayout::Placed& glyph : layout.glyphs) {
            brush.DrawGlyph(glyph, origin - Vec2(0, TextShadowDrop), true);
        }
    }
    for (const TextLayout::Placed& glyph : layout.glyphs) {
        brush.SetColor(Veiled(glyph.color ? Faded(*glyph.color, color.a) : color, veil));
        brush.DrawGlyph(glyph, origin, false);
    }
}

}  // namespace nightlark
