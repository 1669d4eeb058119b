#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIScreenBase.h"
#include "game/ui/UIScreenParameters.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Image;
class Routine;
class Text;
}  // namespace Engine

namespace Tarvolin::Meta::Chests {

class ChestConfig;

/// A waiting chest's details: its name and picture, how long it takes to open and roughly what it gives, and the
/// button that starts its timer. One chest opens at a time: while any is opening the start button is off and a
/// warning says why. Texts are redrawn every RefreshInterval seconds of real time.
class ChestPopup final : public Tarvolin::UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "ChestPopup";
    static constexpr float RefreshInterval = 0.5f;

    class Parameters final : public Tarvolin::UI::UIScreenParameters {
    public:
        /// The chest's ChestState::InstanceID.
        uint64_t ChestState = 0;
        /// Called by the start button, before the popup hides.
        std::function<void()> OnStartOpeningChest;
    };

    /// What the popup says a chest gives: a range of currency and one of cards, "0" for a kind it gives none of.
    struct ExpectedRewards {
        std::string currency;
        std::string cards;
    };
    /// Fixed contents: the first Currency (and the first Card) reward's amount from a quarter to five quarters,
    /// rounded out to multiples of 5, in short form ("25-125"). Random contents: the first Currency (and Card)
    /// rule's range ("50-80").
    [[nodiscard]] static ExpectedRewards GetExpectedRewards(const ChestConfig& config);

    /// The start button: starts the chest's timer through the parameters and hides the popup; nothing while
    /// another chest is opening.
    void StartOpenChest();

    /// Reads its parameters and fills the texts; a chest that is no longer held hides the popup.
    void OnFirstFrame() override;
    /// "chestText", "chestImage", "startUnlockButton", "unlockTimeText", "anotherChestIsOpeningWarning",
    /// "currencyText", "cardsText", "closeButton".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

    [[nodiscard]] Engine::Button* StartUnlockButton() const { return startUnlockButton.Get(); }

private:
    void SetExpectedRewards(const ChestConfig& config);
    Engine::Routine Refresh();

    Engine::Ref<Engine::Text> chestText;
    Engine::Ref<Engine::Image> chestImage;
    Engine::Ref<Engine::Button> startUnlockButton;
    Engine::Ref<Engine::Text> unlockTimeText;
    Engine::Ref<Engine::Entity> anotherChestIsOpeningWarning;
    Engine::Ref<Engine::Text> currencyText;
    Engine::Ref<Engine::Text> cardsText;
    Engine::Ref<Engine::Button> closeButton;

    Parameters parameters;
    bool started = false;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Tarvolin::Meta::Chests
