/*
 * Turns tagged UTF-8 text into a flat list of characters, each with the color, scale and slant in
 * force where it stands. The parser goes through the text once: at a `<` it first tries a tag,
 * which changes the open styles or adds an icon, and otherwise it decodes one code point. Whatever
 * is not a known tag stays in the text as written. Stripping the tags runs the same parse and
 * encodes the codes again, without the icons.
 */
#include "engine/canvas/internal/rich_text.h"

#include <algorithm>

#include "engine/base/parsing.h"

namespace nightlark {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// The text must not be empty. A broken sequence loses only the bytes accepted so far, and the byte
// that broke it is read next as a lead: E2 82 41 gives one replacement and then `A`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // Bytes from 0x80 to 0xC1 are stray trailing bytes or leads of overlong forms; those above
    // 0xF4 would exceed 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return Replacement;
    }
    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload of the lead: 5, 4 or 3 bits for 1, 2 or 3 trailing bytes.
    char32_t code = lead & (0x3F >> trailing);
    for (int count = 0; count < trailing; ++count) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        code = (code << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isOverlong = code < (trailing == 3 ? 0x10000U : trailing == 2 ? 0x800U : 0x80U);
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return isOverlong || isSurrogate || code > 0x10FFFF ? Replacement : code;
}

void AppendCharacter(std::string& text, char32_t code) {
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted mask, which is 0xC0, 0xE0 or 0xF0. For 0xE9 this
    // gives C3, and the loop adds A9.
    text += static_cast<char>((trailing > 0 ? 0xFF80 >> trailing : 0) | (code >> (6 * trailing)));
    for (int index = trailing - 1; index >= 0; --index) {
        text += static_cast<char>(0x80 | ((code >> (6 * index)) & 0x3F));
    }
}

/// What stands between the two in a tag such as `size=120%`. Empty for any other tag.
std::string_view Between(std::string_view tag, std::string_view opening,
                         std::string_view closing = {}) {
    // The strict comparison keeps the opening and closing from overlapping, and makes `size=%`
    // yield nothing.
    if (tag.size() <= opening.size() + closing.size() || !tag.starts_with(opening) ||
        !tag.ends_with(closing)) {
        return {};
    }
    return tag.substr(opening.size(), tag.size() - opening.size() - closing.size());
}

class Parser {
public:
    std::vector<StyledCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            // A second `<` before any `>` makes the first one plain text, so `a < b <i>` still
            // finds its tag.
            const auto end = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                Add(TakeCharacter(text));
            }
        }
        return std::move(_characters);
    }

private:
    void Add(char32_t code, std::string_view icon = {}) {
        _characters.push_back({code, icon, _colors.back(), _scales.back(), _italics > 0});
    }

    /// False for what is not a tag after all.
    bool ApplyTag(std::string_view tag) {
        if (const auto color = ParseHexColor(Between(tag, "color="))) {
            _colors.push_back(color);
        } else if (const auto percent = ParseNumber<unsigned>(Between(tag, "size=", "%"))) {
            // Sizes do not multiply when nested: 50% inside 200% gives 0.5.
            _scales.push_back(static_cast<float>(std::clamp(*percent, 10U, 1000U)) / 100);
        } else if (const auto icon = Between(tag, "sprite name=\"", "\""); !icon.empty()) {
            Add(0, icon);
        } else if (tag == "i") {
            ++_italics;
        } else if (const auto name = Between(tag, "/"); !name.empty()) {
            Close(name);
        } else {
            return false;
        }
        return true;
    }

    // A closing tag with nothing open has no effect. The bottom entry of each stack must stay,
    // because `Add` reads the last one.
    void Close(std::string_view name) {
        if (name == "color" && _colors.size() > 1) {
            _colors.pop_back();
        } else if (name == "size" && _scales.size() > 1) {
            _scales.pop_back();
        } else if (name == "i" && _italics > 0) {
            --_italics;
        }
    }

    std::vector<StyledCharacter> _characters;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<float> _scales{1};
    int _italics = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    return Parser().Parse(text);
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& character : ParseRichText(text)) {
        if (character.icon.empty()) {
            AppendCharacter(plain, character.code);
        }
    }
    return plain;
}

}  // namespace nightlark
