// The fonts that Settings/Fonts names, and the glyphs in them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/content.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace nightlark {

/// A typeface's value, or the icon font.
enum class Face : std::uint8_t { Body, Bold, Title, Icons };

struct Glyph {
    Face face = Face::Body;
    std::uint32_t index = 0;  // in its face
    float advance = 0;        // in ems
};

/// Coverage values, the top row first.
struct Mask {
    glm::ivec2 size;
    glm::ivec2 corner;  // of a glyph: from the pen to the top left, Y up
    std::vector<std::uint8_t> coverage;
};

class Fonts final : public Asset {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() override;

    static Fonts& Current();

    /// A character that the typeface lacks comes from the body face, or else is its "missing" box.
    Glyph Character(Typeface typeface, char32_t code) const;
    /// An icon fills the em square that stands on the baseline.
    std::optional<Glyph> Icon(std::string_view name) const;
    /// `shift` moves it right by a fraction of a pixel.
    Mask Rasterize(Glyph glyph, float pixelsPerEm, float shift, bool isItalic) const;

    void Describe(Fields& fields) override;

private:
    void Open(const Field& file, Face face);
    void ReadIconNames(const Field& file);
    Glyph Find(Face face, char32_t code) const;

    FT_LibraryRec_* _library = nullptr;
    std::array<FT_FaceRec_*, 4> _faces{};
    std::map<std::string, char32_t, std::less<>> _iconCodes;
    mutable std::unordered_map<std::uint32_t, Glyph> _glyphs;
};

}  // namespace nightlark
