/*
 * Turns a string into a laid-out block and then into one texture. Setters do no measuring: Refresh
 * gathers the current inputs into a Laid, compares them with the cached one and, when they differ,
 * calls Measure directly or through Fit. Paint asks for that layout, rasterises again when its
 * version or the alignment has moved on, and draws the texture as a quad tinted with the colour.
 * Layout works in whole screen pixels while rects and font sizes are in canvas units, so results
 * are divided by the scale on the way out.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/platform/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Utf8.h"

namespace Engine {

// Compares the inputs of a layout, not its results (lines, block, chosen size). An input added to
// Laid must be compared here and filled in by Refresh, or a change to it keeps showing the old
// layout.
bool Text::Laid::Matches(const Laid& o) const {
    return shown == o.shown && font == o.font && fontSize == o.fontSize && minSize == o.minSize &&
           maxSize == o.maxSize && width == o.width && height == o.height && scale == o.scale &&
           textScale == o.textScale && autoSize == o.autoSize && wrap == o.wrap;
}

Text& Text::Create(Transform& parent, Vector2 size, std::string value, float fontSize, std::string name) {
    Entity& entity = Entity::Create(std::move(name), &parent);
    Text& text = entity.Add<Text>();
    text.GetRect().SetSize(size);
    text.SetText(std::move(value));
    text.SetFontSize(fontSize);
    return text;
}

void Text::SetText(std::string value) {
    // Without a key FollowLanguage returns at once, so a later language switch cannot replace the
    // literal text.
    key.id.clear();
    keyArguments.clear();
    text = std::move(value);
}

void Text::SetKey(std::string_view value) { SetFormat(value, {}); }

void Text::SetFormat(std::string_view value, std::vector<std::string> args) {
    key.id = std::string(value);
    keyArguments = std::move(args);
    keyRevision = Localization::Revision();
    text = Localization::Format(key.id, keyArguments);
}

// Runs on every Refresh, so the common case is one revision comparison. The stored arguments are
// formatted again with the new table's text.
void Text::FollowLanguage() {
    if (!key.IsSet() || keyRevision == Localization::Revision()) return;
    keyRevision = Localization::Revision();
    text = Localization::Format(key.id, keyArguments);
}

void Text::SetFont(std::string path) { font.SetPath(path.empty() ? std::string(DefaultFont) : std::move(path)); }

void Text::SetAutoSize(bool on, float minimum, float maximum) {
    autoSize = on;
    minSize = std::min(minimum, maximum);
    maxSize = std::max(minimum, maximum);
}

std::string Text::ShownText() const { return upperCase ? Utf8::ToUpper(text) : text; }

Font* Text::GetFont() {
    // A failed path stays refused until a different path fails and takes its place; setting the
    // same path again does not retry it.
    if (font.Path() == failedFont) return nullptr;  // reported once when it failed
    std::shared_ptr<Font> loaded = font.Get();
    if (!loaded) failedFont = font.Path();
    return loaded.get();
}

float Text::CurrentScale() const {
    const Canvas* canvas = GetRect().GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.f;
}

Vector2 Text::CurrentRectSize() const {
    const UiRect& rect = GetRect();
    // Before the first layout pass there is no laid-out rect, so the rect's own size stands in.
    if (rect.IsLaidOut()) return {rect.LaidOutRect().width, rect.LaidOutRect().height};
    return rect.Size();
}

void Text::Measure(Font& f, const std::string& shown, float size, float wrapWidth, float scale, Laid& out) const {
    constexpr int most = std::numeric_limits<int>::max();
    int pixels = Math::ClampToInt(std::round(size * scale), 1, most);
    // A positive width below one pixel becomes 1, because 0 tells TextLayout::Break not to wrap at
    // all.
    int wrapPixels = wrapWidth > 0 ? Math::ClampToInt(std::floor(wrapWidth * scale), 1, most) : 0;
    out.lines = TextLayout::Break(shown, wrapPixels, [&f, pixels](std::string_view line) { return f.LineWidth(line, pixels); });
    out.lineHeight = f.LineHeight(pixels);
    int widest = 0;
    for (const TextLine& line : out.lines) widest = std::max(widest, line.width);
    out.block = {float(widest), float(out.lines.size()) * float(out.lineHeight)};
    out.pixelSize = pixels;
    out.chosenSize = size;
}

void Text::Fit(Font& f, Vector2 size, float lowest, float highest, float scale, Laid& out) const {
    float wrapWidth = wrap ? size.x : 0;
    // Compares in canvas units with half a unit of slack for pixel rounding: at scale 2 a rect 100
    // wide accepts a block of 201 pixels (100.5) and refuses 202 (101).
    auto fits = [&](float candidate, Laid& laidOut) {
        Measure(f, out.shown, candidate, wrapWidth, scale, laidOut);
        return laidOut.block.x / scale <= size.x + 0.5f && laidOut.block.y / scale <= size.y + 0.5f;
    };
    // Candidates are measured into a separate layout, so a size that fails leaves nothing behind
    // in `out`.
    Laid probe;
    probe.shown = out.shown;
    // A grown size that fits is used exactly as asked (48 at 125 % is 60), without rounding down.
    if (highest > lowest && fits(highest, probe)) {
        Measure(f, out.shown, highest, wrapWidth, scale, out);
        return;
    }
    // The largest whole size that fits; a block shrinks with the size, so a binary search finds it. The bound is
    // far above any size a font is drawn at, and low enough that the search's sums cannot overflow.
    constexpr int most = 1 << 20;
    // Rounding the lower bound up keeps the search from trying a whole size below `lowest`; `best`
    // starts at `lowest` itself, which may be fractional, and stays there when nothing fits.
    int low = Math::ClampToInt(std::ceil(lowest), 1, most);
    int high = std::max(low, Math::ClampToInt(std::floor(highest), 1, most));
    float best = lowest;
    // With bounds 24 and 72 and 50 the largest that fits, the search tries 48 (fits), 60, 54, 51
    // (too large), 49 and 50 (fit), then stops with 50.
    while (low <= high) {
        int middle = (low + high) / 2;
        if (fits(float(middle), probe)) {
            best = float(middle);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // The last candidate probed may have been one that did not fit, so the winner is measured once
    // more into `out`.
    Measure(f, out.shown, best, wrapWidth, scale, out);
}

// The text is looked up first, so a language switch shows up as a different `shown` string and
// misses the cache. The returned reference is to the one cached layout, which the next Refresh may
// overwrite.
const Text::Laid& Text::Refresh(Vector2 size, float scale) {
    FollowLanguage();
    Laid wanted;
    wanted.shown = ShownText();
    wanted.font = GetFont();
    wanted.fontSize = fontSize;
    wanted.autoSize = autoSize;
    wanted.wrap = wrap;
    wanted.textScale = TextScale::Factor();
    if (autoSize) {
        // Left at 0 without auto-size, so changing the unused bounds does not force a new layout.
        wanted.minSize = minSize;
        wanted.maxSize = maxSize;
    }
    // The rect's size matters only to wrapping, auto-size and a grown text; other texts keep their cache through
    // resizes.
    bool fitting = autoSize || wanted.textScale != 1;
    if (fitting || wrap) {
        // Wrapping alone depends on the width; the height counts only when a size has to be
        // fitted.
        wanted.width = size.x;
        wanted.height = fitting ? size.y : 0;
    }
    wanted.scale = scale;
    // Version 0 means nothing has been laid out yet, since numbering starts at 1.
    if (laid.version != 0 && laid.Matches(wanted)) return laid;

    // Auto-size raises only its upper bound by the text scale. A fixed size of 48 at factor 1.25
    // is fitted between 48 and 60; at 0.75 both bounds are 36, so it is drawn at 36 whether it
    // fits or not.
    if (Font* f = wanted.font; f && scale > 0) {
        if (autoSize) {
            Fit(*f, size, minSize, maxSize * wanted.textScale, scale, wanted);
        } else if (fitting) {
            // Grown as far as the rect allows, but never below the authored size: a text that ran over its rect
            // before does so exactly as before.
            Fit(*f, size, std::min(fontSize, fontSize * wanted.textScale), fontSize * wanted.textScale, scale, wanted);
        } else {
            Measure(*f, wanted.shown, fontSize, wrap ? size.x : 0, scale, wanted);
        }
    } else {
        // With no font or no positive scale the line list stays empty, which makes Paint stop
        // early. The result is cached all the same.
        wanted.chosenSize = autoSize ? minSize : fontSize;
    }
    // Each new layout gets its own number, by which Paint sees that the texture is out of date.
    wanted.version = nextVersion++;
    laid = std::move(wanted);
    return laid;
}

float Text::ChosenSize() { return Refresh(CurrentRectSize(), CurrentScale()).chosenSize; }

Vector2 Text::BlockSize() {
    float scale = CurrentScale();
    return Refresh(CurrentRectSize(), scale).block / scale;
}

size_t Text::LineCount() { return Refresh(CurrentRectSize(), CurrentScale()).lines.size(); }

// Measures into local layouts, so asking for a preferred size disturbs neither the cached layout
// nor the texture. The width comes from the unwrapped lines even when wrapping; only the height is
// taken from the wrapped ones.
std::optional<Vector2> Text::PreferredSize() {
    FollowLanguage();
    Font* f = GetFont();
    if (!f) return std::nullopt;
    float scale = CurrentScale();
    float size = (autoSize ? maxSize : fontSize) * TextScale::Factor();
    std::string shown = ShownText();
    Laid unwrapped;
    Measure(*f, shown, size, 0, scale, unwrapped);
    Vector2 result = unwrapped.block / scale;
    if (wrap) {
        Laid wrapped;
        Measure(*f, shown, size, CurrentRectSize().x, scale, wrapped);
        result.y = wrapped.block.y / scale;
    }
    return result;
}

// Draws from the cached layout, so Refresh must have run first with the same font. The version and
// alignment are recorded before the early return for an empty block.
void Text::Rasterise(Font& f) {
    texture.reset();
    textureVersion = laid.version;
    textureAlignment = alignment;
    int width = int(laid.block.x), height = int(laid.block.y);
    if (width <= 0 || height <= 0) return;
    // Four bytes per pixel, all zero: whatever no glyph covers stays transparent.
    std::vector<uint8_t> block(size_t(width) * size_t(height) * 4, 0);
    float across = AlignmentFraction(alignment).x;
    std::vector<uint8_t> line;
    for (size_t i = 0; i < laid.lines.size(); ++i) {
        int lineWidth = 0, lineHeight = 0;
        if (!f.RenderLine(laid.lines[i].text, laid.pixelSize, line, lineWidth, lineHeight)) continue;
        // Places the line's spare width by the alignment: a 120-pixel line in a 200-pixel block
        // starts at 40 for a fraction of 0.5.
        int left = int(std::lround(float(width - lineWidth) * across));
        int top = int(i) * laid.lineHeight;
        // A rendered line may be larger than the block has room for; rows past the bottom and
        // columns outside the width are dropped rather than written out of bounds.
        for (int y = 0; y < lineHeight && top + y < height; ++y)
            for (int x = 0; x < lineWidth; ++x) {
                int tx = left + x;
                if (tx < 0 || tx >= width) continue;
                const uint8_t* from = &line[(size_t(y) * size_t(lineWidth) + size_t(x)) * 4];
                uint8_t* to = &block[(size_t(top + y) * size_t(width) + size_t(tx)) * 4];
                // White glyphs: only coverage differs; overlapping lines keep the stronger one.
                to[0] = to[1] = to[2] = 255;
                to[3] = std::max(to[3], from[3]);
            }
    }
    texture = Texture::Create(width, height, std::move(block));
}

void Text::Paint(UiPainter& painter) {
    Color color = DrawColor();
    // A fully transparent text skips even the layout.
    if (color.a <= 0) return;
    const Rect& r = painter.ElementRect();
    float scale = painter.ScaleFactor();
    const Laid& current = Refresh({r.width, r.height}, scale);
    if (current.lines.empty() || current.block.x <= 0) return;
    Vector2 block = current.block / scale;
    Vector2 align = AlignmentFraction(alignment);
    // A 200-unit block in a 300-unit rect starts 50 units in at a fraction of 0.5. For a block
    // larger than the rect the difference is negative, so it sticks out evenly on both sides.
    Rect box{r.x + (r.width - block.x) * align.x, r.y + (r.height - block.y) * align.y, block.x, block.y};
    // Tested after layout but before rasterising, so a text out of view, or a backend without
    // pixels, never builds a texture here.
    if (!painter.IsVisible(box) || !Renderer::Backend().DrawsPixels()) return;
    Font* f = GetFont();
    if (!f) return;
    // Colour is not part of the test: the glyphs are white and the quad tints them.
    if (textureVersion != current.version || textureAlignment != alignment || !texture) Rasterise(*f);
    if (texture) painter.Quad(texture.get(), box, {0, 0, 1, 1}, color);
}

// When a key is set, its text replaces whatever the `text` field held.
void Text::OnCreated() {
    if (!key.IsSet()) return;
    keyRevision = Localization::Revision();
    text = Localization::Format(key.id, keyArguments);
}

void Text::Reflect(Fields& f) {
    UiGraphic::Reflect(f);
    f.Field("text", text);
    f.Field("key", key);
    f.Field("font", font);
    f.Field("fontSize", fontSize, {1, 512});
    f.Field("alignment", alignment);
    f.Field("wrap", wrap);
    f.Field("autoSize", autoSize);
    f.Field("minSize", minSize, {1, 512});
    f.Field("maxSize", maxSize, {1, 512});
    f.Field("upperCase", upperCase);
}

}  // namespace Engine
