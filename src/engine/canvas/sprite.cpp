/*
 * Reads a sprite from a plain icon name or from a set of keys, and checks that the icon, model or
 * scene exists, so a wrong name fails while reading and not when drawing.
 */
#include "engine/canvas/sprite.h"

#include "engine/canvas/internal/fonts.h"
#include "engine/scene/template.h"

namespace nightlark {

void Read(const Field& field, Sprite& sprite) {
    if (field.IsScalar()) {
        if (!Fonts::Current().Icon(field.Text())) {
            field.Fail("no icon is named " + field.Text());
        }
        sprite = {Sprite::Kind::Icon, field.Text()};
        return;
    }
    Fields fields(field);
    if (const std::optional<Field> model = fields.Take("model")) {
        sprite = {Sprite::Kind::Model, model->Text()};
        fields.Check(Content::Current().Exists(sprite.name), "there is no model " + sprite.name);
    } else if (const std::optional<Field> scene = fields.Take("scene")) {
        sprite = {Sprite::Kind::Scene, scene->Text()};
        fields.Check(Content::Current().Exists(std::string(Scene::Folder) + "/" + sprite.name),
                     "there is no scene " + sprite.name);
    } else {
        // Starting from a fresh shape leaves nothing of the sprite's earlier value.
        sprite = Sprite::Shape();
        fields.Optional("radius", sprite.radius);
        fields.Optional("border", sprite.border);
        fields.Optional("blur", sprite.blur);
    }
    // Each form takes only its own keys, so a radius beside a model is rejected here.
    fields.RejectUnknownKeys();
}

}  // namespace nightlark
