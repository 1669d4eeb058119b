#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/LocalizationKey.h"
#include "engine/ui/EAlignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace Engine {

class Texture;

/// A string drawn with a TrueType font inside its rect: aligned, optionally wrapped at the rect's width, optionally
/// sized to fit the rect (the largest whole size between two bounds), optionally in capitals. Sizes are canvas
/// units (reference pixels). The text is rasterised into one texture at the screen's resolution, kept until the
/// string, size, font, alignment, wrap width or screen scale changes; a colour change only recolours it.
/// A text longer than its rect runs over it (no clipping of its own).
/// The player's text size (TextScale) multiplies the size drawn at, as far as the rect allows: a text that would
/// no longer fit takes the largest size that does, never less than its authored one, so a window that fits at the
/// authored size never clips or overlaps at a larger one; fit-to-content rects grow instead (PreferredSize).
/// A text shown by key follows the language: it looks itself up again after a switch or a reloaded table.
class Text final : public UiGraphic {
public:
    /// The bundled font, used when none is set.
    static constexpr std::string_view DefaultFont = "Fonts/Comfortaa-Bold.ttf";

    /// A new entity under `parent` with a rect of `size` and a text.
    static Text& Create(Transform& parent, Vector2 size, std::string text, float fontSize = 48,
                        std::string name = "Text");

    [[nodiscard]] const std::string& GetText() const { return text; }
    /// Shows `value` as it is (it no longer follows a key).
    void SetText(std::string value);
    /// Shows the current language's text for `key` (see Localization); authored as "key": {"id": "..."}.
    void SetKey(std::string_view key);
    /// Shows Localization::Format(key, args), formatted again whenever the language changes.
    void SetFormat(std::string_view key, std::vector<std::string> args);
    /// Canvas units; the size drawn at unless auto-size picks another.
    [[nodiscard]] float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    /// A font by its path under assets/ ("Fonts/Comfortaa-Bold.ttf"); empty goes back to the bundled font.
    void SetFont(std::string path);
    [[nodiscard]] const std::string& FontPath() const { return font.Path(); }
    [[nodiscard]] EAlignment Alignment() const { return alignment; }
    void SetAlignment(EAlignment value) { alignment = value; }
    /// Breaks lines at the rect's width (between words, inside a word that is too long).
    [[nodiscard]] bool Wrap() const { return wrap; }
    void SetWrap(bool value) { wrap = value; }
    [[nodiscard]] bool AutoSize() const { return autoSize; }
    [[nodiscard]] float MinSize() const { return minSize; }
    [[nodiscard]] float MaxSize() const { return maxSize; }
    /// With auto-size the text takes the largest whole size in [minSize, maxSize] at which it fits the rect
    /// (minSize when none does).
    void SetAutoSize(bool on, float minimum, float maximum);
    [[nodiscard]] bool UpperCase() const { return upperCase; }
    void SetUpperCase(bool value) { upperCase = value; }

    /// What is drawn: the string, in capitals when asked.
    [[nodiscard]] std::string ShownText() const;
    /// The size drawn at: the font size, or auto-size's pick for the rect as it is now.
    [[nodiscard]] float ChosenSize();
    /// The laid-out block, canvas units.
    [[nodiscard]] Vector2 BlockSize();
    [[nodiscard]] size_t LineCount();
    /// The rasterised text of the last frame drawn with a backend that draws pixels; null before.
    [[nodiscard]] const Texture* RenderedTexture() const { return texture.get(); }

    /// The unwrapped block at the font size (the largest bound with auto-size) times the text scale; with wrapping,
    /// the height at the rect's current width.
    [[nodiscard]] std::optional<Vector2> PreferredSize() override;
    void Paint(UiPainter& painter) override;
    void OnCreated() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "Text"; }

private:
    struct Laid {
        std::string shown;
        Font* font = nullptr;
        float fontSize = 0, minSize = 0, maxSize = 0, width = 0, height = 0, scale = 0, textScale = 1;
        bool autoSize = false, wrap = false;
        float chosenSize = 0;
        int pixelSize = 0;
        int lineHeight = 0;  // pixels
        Vector2 block;       // pixels
        std::vector<TextLine> lines;
        uint64_t version = 0;
        bool Matches(const Laid& other) const;
    };

    [[nodiscard]] Font* GetFont();
    /// Looks a keyed text up again when the language or its table changed since it last did.
    void FollowLanguage();
    /// The largest size in [lowest, highest] at which the text fits `size` (whole sizes between the bounds),
    /// `lowest` when none does; `out` holds its layout.
    void Fit(Font& font, Vector2 size, float lowest, float highest, float scale, Laid& out) const;
    /// Lays the text out for a rect of `size` at `scale` screen pixels per canvas unit (cached).
    const Laid& Refresh(Vector2 size, float scale);
    /// Lines and block (pixels) at one canvas size.
    void Measure(Font& font, const std::string& shown, float size, float wrapWidth, float scale, Laid& out) const;
    [[nodiscard]] float CurrentScale() const;
    [[nodiscard]] Vector2 CurrentRectSize() const;
    void Rasterise(Font& font);

    std::string text;
    LocalizationKey key;
    std::vector<std::string> keyArguments;  // SetFormat's, placed into the key's text
    uint64_t keyRevision = 0;                 // Localization::Revision when the key was last looked up
    AssetRef<Font> font{std::string(DefaultFont)};
    std::string failedFont;  // a font path that did not load: not tried again every frame
    float fontSize = 48;
    EAlignment alignment = EAlignment::MiddleCenter;
    bool wrap = false;
    bool autoSize = false;
    float minSize = 24;
    float maxSize = 72;
    bool upperCase = false;

    Laid laid;
    uint64_t nextVersion = 1;
    uint64_t textureVersion = 0;
    EAlignment textureAlignment = EAlignment::MiddleCenter;
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
