#pragma once
#include <array>
#include <string>
#include <string_view>

namespace Tarvolin {

/// The player's text size, in percent of the authored size.
enum class ETextSize { Normal = 100, Large = 125, Largest = 150 };

/// The player's comfort settings: language, text size, reduced motion and, on a desktop, full screen with the
/// window's place. Each is kept under a preference key of its own (Engine::PreferenceStore, not the saved progress
/// document), applied the moment it changes and again at every start (Load).
class ComfortSettings {
public:
    static constexpr std::string_view LanguageKey = "settings.language";
    static constexpr std::string_view TextSizeKey = "settings.text-size";
    static constexpr std::string_view ReducedMotionKey = "settings.reduced-motion";
    static constexpr std::string_view FullScreenKey = "settings.full-screen";
    static constexpr std::string_view WindowPlaceKey = "settings.window-place";
    /// The languages the player can choose, in the order the settings window offers them.
    static constexpr std::array<std::string_view, 2> Languages{"en", "ru"};
    static constexpr std::array<ETextSize, 3> TextSizes{ETextSize::Normal, ETextSize::Large, ETextSize::Largest};
    /// With reduced motion, fly-in and window animations last this fraction of their authored time.
    static constexpr float ReducedMotionTimeScale = 0.35f;

    /// Reads every saved setting and applies it, and starts listening to F11. `keepLanguage`: the language was
    /// given on the command line (--lang), which wins over the saved one for this run. A saved value that is not
    /// one of the choices is logged and ignored, leaving that setting at its default.
    static void Load(bool keepLanguage);
    /// Keeps the window's current place (program end), so the next start opens it there.
    static void RememberWindowPlace();

    /// The language shown ("en", "ru").
    [[nodiscard]] static std::string Language();
    /// One of Languages: every text on screen changes at once; anything else is logged and ignored.
    static void SetLanguage(std::string_view language);
    [[nodiscard]] static ETextSize TextSize();
    static void SetTextSize(ETextSize size);
    /// No camera shake, no hit flashes, shorter fly-in animations.
    [[nodiscard]] static bool IsMotionReduced();
    static void SetMotionReduced(bool reduced);
    /// ReducedMotionTimeScale with reduced motion, else 1: multiply an animation's duration by it.
    [[nodiscard]] static float MotionTimeScale();
    [[nodiscard]] static bool IsFullScreen();
    /// Desktop only; where there is no window the choice is still kept for the next windowed start.
    static void SetFullScreen(bool on);

    /// The defaults again (test teardown, through the static registries).
    static void Reset();
};

}  // namespace Tarvolin
