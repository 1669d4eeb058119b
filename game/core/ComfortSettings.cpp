/*
 * Holds the player's comfort choices in one shared state and mirrors them to the preference store
 * as short text. Load reads each value, checks it and applies it without writing it back; the
 * setters apply a change and then store it. F11 takes the same path through a frame hook that Load
 * adds and Reset removes. Language and window place are not held in the state: they are asked of
 * the localization and the render backend when needed.
 */
#include "game/core/ComfortSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PrintableText.h"
#include "engine/render/Renderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/TextScale.h"
#include "game/core/StaticRegistries.h"

namespace Tarvolin {
namespace {
constexpr const char* comfortLog = "Settings";
// Far more than any stored value of these settings; a larger file is not ours.
constexpr size_t comfortValueLimit = 256;

struct ComfortState {
    ETextSize textSize = ETextSize::Normal;
    bool motionReduced = false;
    bool fullScreen = false;
    // Negative means that no hook is registered; Load and Reset both test for this.
    int fullScreenKeyHook = -1;
};
ComfortState& SharedComfort() {
    StaticRegistries::Add(&ComfortSettings::Reset);
    static ComfortState state;
    return state;
}

// Every status other than Found gives nullopt, so an absent or unreadable preference is skipped
// without the warning that a malformed one gets.
std::optional<std::string> ReadComfortValue(std::string_view key) {
    Engine::PreferenceStore::Reading reading = Engine::PreferenceStore::Current().Read(key, comfortValueLimit);
    if (reading.status != Engine::PreferenceStore::Reading::EStatus::Found) return std::nullopt;
    return reading.value;
}

void WriteComfortValue(std::string_view key, std::string_view value) {
    // A failed write is logged by the store; the setting still applies for this run.
    Engine::PreferenceStore::Current().SetString(key, value);
}

void IgnoreComfortValue(std::string_view key, std::string_view value) {
    Engine::Log::Warning(comfortLog, fmt::format("preference \"{}\" holds {}, which is not one of its choices; "
                                                 "using the default", key, Engine::PrintableText(value)));
}

std::optional<bool> ParseSwitch(std::string_view value) {
    if (value == "on") return true;
    if (value == "off") return false;
    return std::nullopt;
}

// Accepts a number only when it fills the whole text: "125" gives 125, while "125%", "" and a
// value too large for int give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "x y width height"; sizes of at least one pixel and positions within any real desktop.
std::optional<Engine::WindowPlace> ParsePlace(std::string_view text) {
    constexpr int farthest = 1 << 16;
    std::array<int, 4> numbers{};
    // Each pass takes the text up to the next space and keeps the rest. "10 20 800 600" yields its
    // four numbers and leaves nothing; "10 20 800" fails on the fourth pass, because empty text
    // does not parse.
    for (int& number : numbers) {
        size_t space = text.find(' ');
        std::optional<int> parsed = ParseInt(text.substr(0, space));
        if (!parsed || *parsed < -farthest || *parsed > farthest) return std::nullopt;
        number = *parsed;
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
    // Text left after four numbers, such as the "5" of "1 2 3 4 5", refuses the whole value.
    // Positions may be negative, sizes may not.
    if (!text.empty() || numbers[2] < 1 || numbers[3] < 1) return std::nullopt;
    return Engine::WindowPlace{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The enum value is the percentage itself, so Large (125) becomes a scale of 1.25.
void ApplyTextSize(ETextSize size) { Engine::TextScale::Set(float(int(size)) / 100.f); }

void ToggleFullScreenOnKey() {
    // Going through the setter also stores the choice, so a switch made by key survives a restart.
    if (Engine::Input::KeyPressedThisFrame(Engine::EKey::F11)) ComfortSettings::SetFullScreen(!ComfortSettings::IsFullScreen());
}
}  // namespace

void ComfortSettings::Load(bool keepLanguage) {
    ComfortState& state = SharedComfort();
    // With keepLanguage the saved language is neither applied nor checked, and it stays stored for
    // later runs.
    if (std::optional<std::string> language = ReadComfortValue(LanguageKey); language && !keepLanguage) {
        if (std::ranges::find(Languages, *language) != Languages.end()) Engine::Localization::SetLanguage(*language);
        else IgnoreComfortValue(LanguageKey, *language);
    }
    if (std::optional<std::string> size = ReadComfortValue(TextSizeKey)) {
        std::optional<int> percent = ParseInt(*size);
        // An unparsable size matches no entry, so it ends in the same warning as a number that is
        // not offered, such as 110.
        auto known = std::ranges::find_if(TextSizes, [&](ETextSize s) { return percent && int(s) == *percent; });
        if (known != TextSizes.end()) state.textSize = *known;
        else IgnoreComfortValue(TextSizeKey, *size);
    }
    // Runs even when nothing was stored, so the text scale always agrees with the state after a
    // load.
    ApplyTextSize(state.textSize);
    if (std::optional<std::string> reduced = ReadComfortValue(ReducedMotionKey)) {
        if (std::optional<bool> on = ParseSwitch(*reduced)) state.motionReduced = *on;
        else IgnoreComfortValue(ReducedMotionKey, *reduced);
    }
    // The window goes to its place first, so leaving full screen later returns there.
    if (std::optional<std::string> place = ReadComfortValue(WindowPlaceKey)) {
        if (std::optional<Engine::WindowPlace> parsed = ParsePlace(*place)) Engine::Renderer::Backend().SetWindowPlace(*parsed);
        else IgnoreComfortValue(WindowPlaceKey, *place);
    }
    if (std::optional<std::string> full = ReadComfortValue(FullScreenKey)) {
        if (std::optional<bool> on = ParseSwitch(*full)) {
            state.fullScreen = *on;
            Engine::Renderer::Backend().SetFullScreen(*on);
        } else {
            IgnoreComfortValue(FullScreenKey, *full);
        }
    }
    // Guards against a second Load adding a second hook: two toggles on one key press would cancel
    // each other.
    if (state.fullScreenKeyHook < 0)
        state.fullScreenKeyHook = Engine::FrameLoop::AddHook(Engine::EFrameStage::Input, &ToggleFullScreenOnKey);
}

void ComfortSettings::RememberWindowPlace() {
    std::optional<Engine::WindowPlace> place = Engine::Renderer::Backend().GetWindowPlace();
    // Without a window place nothing is written, so the place saved earlier stays.
    if (!place) return;
    WriteComfortValue(WindowPlaceKey, fmt::format("{} {} {} {}", place->x, place->y, place->width, place->height));
}

std::string ComfortSettings::Language() { return Engine::Localization::Language(); }

void ComfortSettings::SetLanguage(std::string_view language) {
    // Checked before anything changes, so a refused language alters neither the text on screen nor
    // the stored preference.
    if (std::ranges::find(Languages, language) == Languages.end()) {
        Engine::Log::Error(comfortLog, fmt::format("no language {} to switch to", Engine::PrintableText(language)));
        return;
    }
    Engine::Localization::SetLanguage(std::string(language));
    WriteComfortValue(LanguageKey, language);
}

ETextSize ComfortSettings::TextSize() { return SharedComfort().textSize; }

void ComfortSettings::SetTextSize(ETextSize size) {
    SharedComfort().textSize = size;
    ApplyTextSize(size);
    // Stored as the bare percentage, for example "125", which is the form Load looks up in
    // TextSizes.
    WriteComfortValue(TextSizeKey, std::to_string(int(size)));
}

bool ComfortSettings::IsMotionReduced() { return SharedComfort().motionReduced; }

void ComfortSettings::SetMotionReduced(bool reduced) {
    SharedComfort().motionReduced = reduced;
    WriteComfortValue(ReducedMotionKey, reduced ? "on" : "off");
}

// An authored duration of 2 s becomes 0.7 s with reduced motion.
float ComfortSettings::MotionTimeScale() { return IsMotionReduced() ? ReducedMotionTimeScale : 1.f; }

bool ComfortSettings::IsFullScreen() { return SharedComfort().fullScreen; }

void ComfortSettings::SetFullScreen(bool on) {
    // A window that refuses keeps its mode, and the setting says what the player sees.
    Engine::RenderBackend& backend = Engine::Renderer::Backend();
    // A window place serves as the test for having a window. With one, a refused switch returns
    // before the state and the preference change; without one, the backend is not asked and the
    // choice is only recorded.
    if (backend.GetWindowPlace() && !backend.SetFullScreen(on)) return;
    SharedComfort().fullScreen = on;
    WriteComfortValue(FullScreenKey, on ? "on" : "off");
}

void ComfortSettings::Reset() {
    // The hook must go before the state is replaced, since its number is kept only there. The
    // fresh state holds -1, so the next Load registers the hook again. Stored preferences are not
    // touched.
    if (SharedComfort().fullScreenKeyHook >= 0) Engine::FrameLoop::RemoveHook(SharedComfort().fullScreenKeyHook);
    SharedComfort() = ComfortState{};
    Engine::TextScale::Reset();
}

}  // namespace Tarvolin
