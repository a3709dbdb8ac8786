/*
 * Opens the four faces and reads the icon names, then turns characters and icon names into glyphs,
 * and glyphs into coverage masks. `Describe` must run before the lookups, because it starts the
 * library and opens the faces they read. `Character` and `Icon` both go through `Find`, whose
 * advances are in ems and so hold at any size, while `Rasterize` works at one exact size in
 * pixels.
 */
#include "engine/canvas/internal/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <charconv>

#include "engine/base/files.h"

namespace nightlark {
namespace {

constexpr FT_Fixed One = 0x10000;
// In 16.16 fixed point: a point 20 pixels above the baseline leans 4 pixels to the right.
constexpr FT_Fixed ItalicSlant = One / 5;

}  // namespace

Fonts::~Fonts() {
    // Closes the faces too, since they belong to the library.
    FT_Done_FreeType(_library);
}

Fonts& Fonts::Current() {
    return Content::Current().Load<Fonts>("Settings/Fonts");
}

void Fonts::Describe(Fields& fields) {
    fields.Check(FT_Init_FreeType(&_library) == 0, "the font library does not start");
    Open(fields.TakeRequired("body"), Face::Body);
    Open(fields.TakeRequired("bold"), Face::Bold);
    Open(fields.TakeRequired("title"), Face::Title);
    Open(fields.TakeRequired("icons"), Face::Icons);
    ReadIconNames(fields.TakeRequired("iconNames"));
    for (const Field& alias : fields.TakeRequired("iconAliases").Entries()) {
        const auto icon = _iconCodes.find(alias.Text());
        if (icon == _iconCodes.end()) {
            alias.Fail("no icon is named " + alias.Text());
        }
        // The alias becomes a key of its own, so a later alias can refer to it.
        _iconCodes[alias.Key()] = icon->second;
    }
}

void Fonts::Open(const Field& file, Face face) {
    if (FT_New_Face(_library, file.Text().c_str(), 0, &_faces[static_cast<int>(face)]) != 0) {
        file.Fail("cannot open the font " + file.Text());
    }
}

/// The icon font's package lists its icons in lines like `"lock": e897,`.
void Fonts::ReadIconNames(const Field& file) {
    const std::optional<std::string> list = ReadFile(file.Text());
    if (!list) {
        file.Fail("cannot read " + file.Text());
    }
    constexpr std::string_view Separator = "\": ";
    for (auto end = list->find(Separator); end != std::string::npos;
         end = list->find(Separator, end + 1)) {
        // In `"lock": e897,` `end` is 5, the closing quote. The search back from 4 finds the
        // opening one at 0, so the name is the 4 characters from 1.
        const auto start = list->rfind('"', end - 1) + 1;
        std::uint32_t code = 0;
        std::from_chars(&(*list)[end + Separator.size()], list->data() + list->size(), code, 16);
        // The hexadecimal parse stops at the comma. Of two lines with the same name, the first
        // wins.
        _iconCodes.emplace(list->substr(start, end - start), code);
    }
}

Glyph Fonts::Find(Face face, char32_t code) const {
    // The four faces fit in the factor 4, so no two pairs share a key: `A` (65) in the bold face
    // is 65 * 4 + 1 = 261.
    const auto [entry, isNew] = _glyphs.try_emplace(code * 4 + static_cast<int>(face));
    if (isNew) {
        FT_Face font = _faces[static_cast<int>(face)];
        const FT_UInt index = FT_Get_Char_Index(font, code);
        FT_Load_Glyph(font, index, FT_LOAD_NO_SCALE | FT_LOAD_IGNORE_TRANSFORM);
        const auto advance = static_cast<float>(font->glyph->metrics.horiAdvance);
        entry->second = {face, index, advance / static_cast<float>(font->units_per_EM)};
    }
    return entry->second;
}

Glyph Fonts::Character(Typeface typeface, char32_t code) const {
    const Glyph glyph = Find(static_cast<Face>(typeface), code);
    return glyph.index != 0 ? glyph : Find(Face::Body, code);
}

std::optional<Glyph> Fonts::Icon(std::string_view name) const {
    const auto icon = _iconCodes.find(name);
    return icon == _iconCodes.end() ? std::nullopt : std::optional(Find(Face::Icons, icon->second));
}

Mask Fonts::Rasterize(Glyph glyph, float pixelsPerEm, float shift, bool isItalic) const {
    FT_Face font = _faces[static_cast<int>(glyph.face)];
    FT_Matrix slant{One, isItalic ? ItalicSlant : 0, 0, One};
    // FreeType counts in 1/64 pixels here: a shift of 1/3 becomes 21.
    FT_Vector offset{std::lround(shift * 64), 0};
    FT_Set_Transform(font, &slant, &offset);
    // Light hinting snaps only heights to the pixel grid, so the unhinted advances stay true.
    const FT_Int32 hinting = glyph.face == Face::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // At 72 dots per inch a point is a pixel.
    if (FT_Set_Char_Size(font, 0, std::lround(pixelsPerEm * 64), 72, 72) != 0 ||
        FT_Load_Glyph(font, glyph.index, FT_LOAD_RENDER | hinting) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = font->glyph->bitmap;
    Mask mask{.size = {bitmap.width, bitmap.rows},
              .corner = {font->glyph->bitmap_left, font->glyph->bitmap_top}};
    for (int row = 0; row < mask.size.y; ++row) {
        const unsigned char* values =
            bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        // Row by row, because the pitch may exceed the width, and copied, because the next load
        // overwrites the glyph slot.
        mask.coverage.insert(mask.coverage.end(), values, values + mask.size.x);
    }
    return mask;
}

}  // namespace nightlark
