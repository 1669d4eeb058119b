#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/ui/UIScreenBase.h"
#include "game/ui/UIScreenParameters.h"

namespace Engine {
class CapsuleCollider;
}
namespace Tarvolin::Meta::Cards {
class CardConfig;
}

namespace Tarvolin::UI {

/// The popup of a spawn card in tap mode: the player taps the own placement area and the card's units are placed
/// at the tapped point, or at the nearest free point around it when a building piece is in the way. A tap outside
/// the area is ignored. Once it has placed the units, or while it fades out, it ignores every tap.
class UnitPlacementScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "UnitPlacementScreen";
    /// Free points are looked for this far (world units) around the tapped point.
    static constexpr float SearchRadius = 1.5f;
    static constexpr int SearchSamples = 100;

    class Parameters : public UIScreenParameters {
    public:
        /// The card being placed, a bank item; null places nothing.
        const Meta::Cards::CardConfig* Config = nullptr;
        /// Asked just before the units are placed; false drops the tap (the card hand took its one choice another
        /// way). Empty: the popup places freely.
        std::function<bool()> TakeChoice;
    };

    /// Raised once the units have been placed.
    Engine::Event<> OnSelect;

    /// Gives up the placement: the area's marking off, the card hand back (CardsScreen::ShowCards), the popup
    /// hidden. Bound to the popup's cancel button.
    void Cancel();
    /// Where a unit with this capsule goes for a tap at `touched` (world units): the point itself when the capsule
    /// overlaps no building piece there, else the free point nearest to it among SearchSamples drawn uniformly
    /// within SearchRadius, else the point itself.
    [[nodiscard]] static Engine::Vector3 ClosestValidPosition(Engine::Vector2 touched, const Engine::CapsuleCollider& unit);

    /// Shows the player's placement area.
    void OnFirstFrame() override;
    /// Answers a tap.
    void OnFrame() override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void Place(Engine::Vector2 touched);

    bool placed = false;
};

}  // namespace Tarvolin::UI
