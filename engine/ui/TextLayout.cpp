/*
 * Decodes the text to code points, cuts them into index ranges, one per line, and then places each
 * line's glyphs with y up from the box's bottom. BreakLines and the placing loop take advances
 * from the same atlas, so the measured and drawn widths agree. Asking for an advance may rasterise
 * a glyph, so laying text out also fills the atlas.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Utf8.h"

namespace bw {

namespace {

struct Line {
    size_t begin, end;  // code point indices, end exclusive
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == 0xA0;
}

float Advance(const GlyphAtlas& atlas, char32_t c) {
    return atlas.Find(c).advance;
}

/// Width up to the end of the last glyph that is not a space.
float Width(const GlyphAtlas& atlas, const std::vector<char32_t>& codes, Line line) {
    while (line.end > line.begin && IsSpace(codes[line.end - 1])) --line.end;
    float width = 0;
    for (size_t i = line.begin; i < line.end; ++i) width += Advance(atlas, codes[i]);
    return width;
}

// With advances of 10 and a box 50 wide, "abc def" overflows at 'e' (50 + 10). The line ends at
// the space, the next starts at 'd', and pen restarts at 10 before 'e' is added.
std::vector<Line> BreakLines(const GlyphAtlas& atlas, const std::vector<char32_t>& codes,
                             const TextBox& box) {
    std::vector<Line> lines;
    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;  // the latest break opportunity on the current line
    float pen = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        if (c == U'\n') {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            lastSpace = SIZE_MAX;
            pen = 0;
            continue;
        }
        const float advance = Advance(atlas, c);
        // A space never starts a new line, as Width leaves trailing ones out. Requiring i >
        // lineStart keeps at least one character on a line, even in a box narrower than a glyph.
        if (box.wrap && !IsSpace(c) && i > lineStart && pen + advance > box.size.x) {
            // Break after the last word that fits, or inside a word that fills the line alone.
            const size_t end = lastSpace != SIZE_MAX ? lastSpace : i;
            lines.push_back({lineStart, end});
            lineStart = end;
            while (lineStart < i && IsSpace(codes[lineStart])) ++lineStart;
            lastSpace = SIZE_MAX;
            pen = 0;
            for (size_t k = lineStart; k < i; ++k) pen += Advance(atlas, codes[k]);
        }
        if (IsSpace(c)) lastSpace = i;
        pen += advance;
    }
    // Added even when nothing is left, so there is at least one line and a final newline yields an
    // empty last one.
    lines.push_back({lineStart, codes.size()});
    return lines;
}

}  // namespace

TextLayout LayoutText(const GlyphAtlas& atlas, std::string_view utf8, const TextBox& box) {
    TextLayout layout;
    if (utf8.empty()) return layout;
    std::vector<char32_t> codes = DecodeUtf8(utf8);
    // Tabs read as spaces; other control characters (a carriage return before a newline) draw nothing.
    std::replace(codes.begin(), codes.end(), U'\t', U' ');
    std::erase_if(codes, [](char32_t c) { return c < U' ' && c != U'\n'; });
    const std::vector<Line> lines = BreakLines(atlas, codes, box);
    layout.lineCount = int(lines.size());

    const float lineStep = atlas.LineHeight() * box.lineHeightScale;
    // Line steps lie only between baselines: three lines add two steps to one ascent and one
    // descent.
    const float blockHeight = atlas.Ascent() + atlas.Descent() + lineStep * float(lines.size() - 1);
    float blockTop = box.size.y;
    // A block of 40 in a box of 100 gets its top at 70, leaving 30 above and below.
    if (box.vertical == VerticalAlignment::Middle) blockTop = (box.size.y + blockHeight) / 2;
    if (box.vertical == VerticalAlignment::Bottom) blockTop = blockHeight;

    for (size_t n = 0; n < lines.size(); ++n) {
        const float width = Width(atlas, codes, lines[n]);
        layout.widestLine = std::max(layout.widestLine, width);
        float pen = 0;
        if (box.horizontal == HorizontalAlignment::Center) pen = (box.size.x - width) / 2;
        if (box.horizontal == HorizontalAlignment::Right) pen = box.size.x - width;
        pen = std::round(pen);
        const float baseline = std::round(blockTop - atlas.Ascent() - lineStep * float(n));
        // Only the drawn x is rounded while pen keeps its fraction, so errors don't add up:
        // advances of 7.4 put pens at 0, 7.4 and 14.8, drawn at 0, 7 and 15.
        for (size_t i = lines[n].begin; i < lines[n].end; ++i) {
            const Glyph& glyph = atlas.Find(codes[i]);
            if (glyph.quad.width > 0 && glyph.quad.height > 0)
                layout.glyphs.push_back({{std::round(pen + glyph.quad.x), baseline + glyph.quad.y,
                                          glyph.quad.width, glyph.quad.height},
                                         glyph.uv,
                                         glyph.page});
            pen += glyph.advance;
        }
    }
    return layout;
}

}  // namespace bw
