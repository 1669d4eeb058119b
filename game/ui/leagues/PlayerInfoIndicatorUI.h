#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Fields;
class Image;
class Text;
}  // namespace Engine

namespace Tarvolin::Leagues::UI {

/// The player's name and avatar in the lobby, with a button that opens the player info popup. It follows the
/// league's name and avatar changes for as long as it exists. Without a loaded saved document it keeps its authored
/// look; every field is optional.
class PlayerInfoIndicatorUI final : public Engine::Component {
public:
    /// Shows the name and avatar and starts following their changes.
    void OnCreated() override;
    /// "avatar", "valueText", "infoButton".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "PlayerInfoIndicatorUI"; }

private:
    /// An empty name leaves the text as it was.
    void ShowName(const std::string& name);
    void ShowAvatar();

    Engine::Ref<Engine::Image> avatar;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Button> infoButton;
    Engine::Subscription nameSubscription;
    Engine::Subscription avatarSubscription;
    Engine::Subscription infoSubscription;
};

}  // namespace Tarvolin::Leagues::UI
