// What a glyph page costs to send to the software rasteriser: a page of 1024 × 1024 (the largest,
// for texts of 128 px and up) sent whole, or only the parts its glyphs were drawn into. Arguments:
// whole (1) or in part (0).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "engine/render/GlTextureCache.h"
#include "tests/engine/render/GlTestSurface.h"

namespace {

using namespace bw;

constexpr int kPageSide = 1024;
constexpr PixelRect kGlyph{0, 0, 60, 90};  // a digit at about 100 px, with its border

std::shared_ptr<Texture> BlankPage(bool drawnOnlyWhereEdited) {
    auto page = std::make_shared<Texture>(
        Image{kPageSide, kPageSide, std::vector<std::uint8_t>(size_t(kPageSide) * kPageSide * 4)});
    if (drawnOnlyWhereEdited) page->SetDrawnOnlyWhereEdited();
    return page;
}

/// Draws `glyphs` glyphs into `page` in rows from the top-left, starting at glyph `first`.
void AddGlyphs(Texture& page, int first, int glyphs) {
    const int perRow = kPageSide / kGlyph.width;
    for (int i = first; i < first + glyphs; ++i)
        page.EditPixels(
            {(i % perRow) * kGlyph.width, (i / perRow) * kGlyph.height, kGlyph.width, kGlyph.height});
}

std::unique_ptr<GlSurface> Surface(benchmark::State& state) {
    std::string whyNot;
    auto surface = test::OpenTestSurface({64, 64}, whyNot);
    if (!surface) state.SkipWithError(whyNot.c_str());
    return surface;
}

// A level's first frame: a fresh page with the 20 glyphs its texts show.
void FreshPageWithTwentyGlyphs(benchmark::State& state) {
    auto surface = Surface(state);
    if (!surface) return;
    const bool whole = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = BlankPage(!whole);
        AddGlyphs(*page, 0, 20);
        GlTextureCache cache(TextureUse::Overlay);
        state.ResumeTiming();
        benchmark::DoNotOptimize(cache.Get(page));
        glFinish();
    }
}
BENCHMARK(FreshPageWithTwentyGlyphs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A later frame whose text shows one character not drawn before.
void OneGlyphAddedToAPageAlreadySent(benchmark::State& state) {
    auto surface = Surface(state);
    if (!surface) return;
    const bool whole = state.range(0) != 0;
    auto page = BlankPage(false);
    GlTextureCache cache(TextureUse::Overlay);
    cache.Get(page);
    int glyph = 0;
    for (auto _ : state) {
        AddGlyphs(*page, glyph++ % 100, 1);
        if (whole) {  // how an edit was sent before: all of it (the copy made here left out)
            state.PauseTiming();
            page->SetPixels(Image(page->Pixels()));
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(cache.Get(page));
        glFinish();
    }
}
BENCHMARK(OneGlyphAddedToAPageAlreadySent)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
