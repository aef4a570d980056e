/*
 * Turns letters into textured glyphs and pen advances. A glyph is looked up in the shared sheet
 * first; if it is new, the library finds its face and index, FreeType renders it, and the sheet
 * packs the bitmap and remembers the result. Advances take a separate path through HarfBuzz and
 * have their own cache, so measuring text renders nothing.
 */
#include "engine/ui/text/fonts.h"

#include "engine/core/per_run.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>
#include <map>

namespace engine {
namespace {

constexpr ResourceKind fontFiles{"fonts", ".font"};
constexpr int subpixels = 64; // FreeType's unit of length

/// Where a letter comes from.
struct Source {
    FT_Face face = nullptr;
    FT_UInt index = 0;
};

class Library {
public:
    Library() {
        FT_Init_FreeType(&library);
        FT_Stroker_New(library, &stroker);
    }
    ~Library() {
        // FT_Done_FreeType also frees the faces, and the shapers still refer to those, so the
        // shapers go first.
        for (const auto& entry : shapers)
            hb_font_destroy(entry.second);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    const Source& Find(Typeface typeface, char32_t letter) {
        const auto [entry, isNew] = sources.try_emplace({typeface, letter});
        if (isNew)
            entry->second = Search(typeface, letter);
        return entry->second;
    }

    float Advance(Typeface typeface, char32_t letter, char32_t next) {
        const auto [entry, isNew] = advances.try_emplace({typeface, letter, next});
        if (isNew)
            entry->second = KernedAdvance(Find(typeface, letter).face, {letter, next});
        return entry->second;
    }

    FT_Stroker stroker = nullptr;

private:
    FT_Face Face(const std::string& name) {
        // A new name starts as a null entry, which FT_New_Face fills in place. It returns nonzero
        // on failure.
        FT_Face& face = faces[name];
        if (!face && FT_New_Face(library, Resources::FindFile(fontFiles, name).c_str(), 0, &face))
            throw ContentError("the font \"" + name + "\" cannot be read");
        return face;
    }

    Source Search(Typeface typeface, char32_t letter) {
        FT_Face face = Face(ToText(typeface));
        // Index 0 is FreeType's missing glyph. If the fallback lacks the letter too, the
        // typeface's own face stays and shows its missing glyph.
        if (!FT_Get_Char_Index(face, letter) && FT_Get_Char_Index(Face("Fallback"), letter))
            face = Face("Fallback");

        return {face, FT_Get_Char_Index(face, letter)};
    }

    /// Inter keeps its kerning in tables that FreeType does not read.
    float KernedAdvance(FT_Face face, std::array<uint32_t, 2> pair) {
        // Shapes the pair and takes the advance of the first glyph, which includes the kerning
        // towards the second. A new HarfBuzz font is scaled to the units per em, so 1400 in a face
        // of 2800 units gives 0.5.
        hb_font_t*& shaper = shapers[face];
        if (!shaper) {
            hb_face_t* tables = hb_ft_face_create(face, nullptr);
            shaper = hb_font_create(tables);
            hb_face_destroy(tables);
        }

        // Letters are rendered one by one, so an alternate chosen for the pair would give the
        // advance of a shape that is not drawn.
        const hb_feature_t noLigatures{HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf32(buffer, pair.data(), pair.size(), 0, pair.size());
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_shape(shaper, buffer, &noLigatures, 1);
        const float advance = hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance;
        hb_buffer_destroy(buffer);
        return advance / face->units_per_EM;
    }

    FT_Library library = nullptr;
    std::map<FT_Face, hb_font_t*> shapers;
    std::map<std::tuple<Typeface, char32_t, char32_t>, float> advances;
    std::map<std::string, FT_Face> faces;
    std::map<std::pair<Typeface, char32_t>, Source> sources;
};

/// Glyphs packed in rows. A full sheet is dropped, and the letters still in use fill the next one.
class Sheet {
public:
    Glyph Add(const FT_BitmapGlyphRec& rendered) {
        const Pixels extent(rendered.bitmap.width, rendered.bitmap.rows);
        if (extent.x == 0 || extent.y == 0 || std::max(extent.x, extent.y) > side - 2 * gap)
            return {};

        const Pixels corner = Reserve(extent);
        texture->Write(corner, extent, {rendered.bitmap.buffer, static_cast<size_t>(extent.x * extent.y)});

        // A clear pixel all round keeps the edges smooth when the glyph is turned or scaled.
        const Vec2 lowerLeft(rendered.left, rendered.top - extent.y);
        // A 10 by 20 bitmap with left 1 and top 18 has its lower left at (1, -2), and covers (0,
        // -3) to (12, 19) with the border. Bitmap rows run downwards while the area runs upwards,
        // so the uv swaps its vertical ends.
        const Rect texels{Vec2(corner) - 1.0f, Vec2(corner + extent) + 1.0f};
        return {texture,
                {lowerLeft - 1.0f, lowerLeft + Vec2(extent) + 1.0f},
                {texels.At({0, 1}) / float{side}, texels.At({1, 0}) / float{side}}};
    }

    std::map<std::tuple<Typeface, char32_t, int, int>, Glyph> glyphs;

private:
    static constexpr int side = 1024;
    // Leaves room for the clear pixel of each of two neighbours.
    static constexpr int gap = 2;

    Pixels Reserve(Pixels extent) {
        // With the cursor at 1000, a glyph 30 wide would end past 1024, so it starts a new row
        // below the tallest glyph so far.
        if (cursor.x + extent.x + gap > side)
            cursor = {gap, rowEnd + gap};
        // This also empties the glyph map and resets the cursor. The glyph then fits, as Add
        // admits at most 1020 pixels a side.
        if (cursor.y + extent.y + gap > side)
            *this = {};
        rowEnd = std::max(rowEnd, cursor.y + extent.y);
        return std::exchange(cursor, cursor + Pixels(extent.x + gap, 0));
    }

    Asset<Texture> texture = Texture::Blank({side, side}, PixelFormat::Coverage);
    Pixels cursor{gap, gap};
    int rowEnd = 0;
};

PerRun<Library> library;
PerRun<Sheet> sheet;

Glyph Rasterise(const Source& source, int size, int outlineSubpixels) {
    FT_Glyph shape = nullptr;
    // These calls return nonzero on failure. FT_Get_Glyph comes last, so there is no glyph to free
    // when one fails.
    if (FT_Set_Pixel_Sizes(source.face, 0, size) || FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_HINTING) ||
        FT_Get_Glyph(source.face->glyph, &shape))
        return {};

    if (outlineSubpixels > 0) {
        FT_Stroker_Set(library->stroker, outlineSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which fills to the whole letter grown outwards, and
        // replaces the old shape.
        FT_Glyph_StrokeBorder(&shape, library->stroker, false, true);
    }
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
    const Glyph glyph = failed ? Glyph{} : sheet->Add(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return glyph;
}

} // namespace

float Fonts::Advance(Typeface typeface, char32_t letter, char32_t next) {
    return library->Advance(typeface, letter, next);
}

Glyph Fonts::Render(Typeface typeface, char32_t letter, int size, float outline) {
    // Outlines are rounded to half pixels so that near sizes share a glyph: 1.3 becomes 3 halves,
    // or 96 subpixels.
    const int halfPixels = RoundToInt(outline * 2);
    const std::tuple key{typeface, letter, size, halfPixels};
    if (const auto known = sheet->glyphs.find(key); known != sheet->glyphs.end())
        return known->second;

    const Glyph glyph = Rasterise(library->Find(typeface, letter), size, halfPixels * subpixels / 2);
    // The map is looked up anew, since rendering may have replaced the sheet. Empty glyphs are
    // stored too, so a failure is not tried again while this sheet lasts.
    return sheet->glyphs[key] = glyph;
}

} // namespace engine
