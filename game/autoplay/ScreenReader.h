#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/autoplay/Choice.h"

namespace Engine {
class Entity;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Autoplay {

/// The window the player faces, as far as the player cares.
/// The window in front. Result is the match's result window, UnitUnlock the lobby's presentation of a new unit,
/// CardUpgrade a card's upgrade window and CardUnlock the presentation of new cards; Popup any other popup over the
/// lobby or a match.
enum class EWindow {
    None, Lobby, BuildingChoice, Cards, UnitPlacement, RoundEnd, Result, UnitUnlock, Popup, CardUpgrade, CardUnlock
};

/// What the screen shows: the window in front and the choices it offers now, in a stable order.
struct Screen {
    EWindow window = EWindow::None;
    std::vector<Choice> choices;
};

/// Reads the screen the way a person looks at it: which window is open, what on it can be touched and where, and
/// where the player's placement area is drawn. Geometry is the last layout pass's, so it is what the last frame
/// showed. It reads the interface and the camera only, never the match's state. Over a card or building choice
/// the tutorial's hint is followed: only the part its arrow points at is offered, and a drag lands where its hand
/// slides to.
class ScreenReader {
public:
    /// The window in front and its choices; no choices while nothing can be done (a window still fading in, the
    /// fight, the round-end window). In the lobby the player first sees to its cards, one errand at a time, unless
    /// `visit` says it has: new cards go into the deck in place of the lowest level, and one card is upgraded when
    /// the tab shows it can be; then the battle tab and its play button.
    [[nodiscard]] static Screen Read(const LobbyVisit& visit = {});
    /// Only which window is in front, without working out what it offers.
    [[nodiscard]] static EWindow FrontWindow();

    /// The screen point a tap on the element would land on: its drawn centre, when a tap there reaches the element
    /// (or a child of it) rather than something drawn over it or a group that lets the pointer through.
    [[nodiscard]] static std::optional<Engine::Vector2> TapPoint(const Engine::UiRect& rect);
    /// Every interactive button under `root` (the root included) that a tap can reach, as taps, in tree order.
    [[nodiscard]] static std::vector<Choice> Buttons(const Engine::Entity& root);
    /// The screen box inside which the centre of a row of `unitsCount` dragged units keeps the whole row inside the
    /// placement `area`; empty without a main camera or when the row does not fit.
    [[nodiscard]] static std::optional<Engine::Rect> Landing(Engine::Rect area, int unitsCount);
    /// The path of a drag from `cardPoint` that brings the dragged units' row centre to `target`: `via` is where the
    /// drag begins (just past the drag threshold above the card), `to` where the finger lets go. The units follow
    /// the finger at the game's authored height above it and sensitivity, as a person sees them move. Empty without
    /// a main camera or with a sensitivity that does not move the units.
    struct DragPath {
        Engine::Vector2 via;
        Engine::Vector2 to;
    };
    [[nodiscard]] static std::optional<DragPath> PlacementDrag(Engine::Vector2 cardPoint, Engine::Vector2 target);
    /// The screen box of the player's placement area (the active SpawnBox's collider seen through the main
    /// camera); empty when there is none or no camera.
    [[nodiscard]] static std::optional<Engine::Rect> PlacementArea();
};

}  // namespace Tarvolin::Autoplay
