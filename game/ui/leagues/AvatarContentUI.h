#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Image;
}  // namespace Engine

namespace Tarvolin::Leagues {

/// One avatar the player can choose in the player info popup: its picture, a selected and an unselected look, and
/// a button that reports the avatar's index.
class AvatarContentUI final : public Engine::Component {
public:
    /// Raised with Index() on every click of the button.
    Engine::Event<int> Clicked;

    /// Shows avatar `index` of the full avatar list and remembers the index; an index with no picture (logged by
    /// the league) keeps the authored placeholder.
    void SetAvatar(int index);
    /// Shows the selected look when `value`, the unselected one otherwise.
    void SetSelected(bool value);
    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] bool IsSelected() const { return selected; }

    /// Starts unselected and listens to the button.
    void OnCreated() override;
    /// "button", "icon", "selectedState", "unselectedState".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "AvatarContentUI"; }

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Entity> selectedState;
    Engine::Ref<Engine::Entity> unselectedState;
    Engine::Subscription clickSubscription;
    int index = 0;
    bool selected = false;
};

}  // namespace Tarvolin::Leagues
