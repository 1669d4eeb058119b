#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Entity;
class Fields;
}  // namespace Engine

namespace Tarvolin::Talents {

/// The marker on the lobby's talent tab that tells the player a talent is affordable: `marker` is shown while
/// TalentsManager can sell a main-tree or a secondary talent, re-checked on every balance change and purchase.
/// Hidden without a TalentsManager.
class UpgradesNotification : public Engine::Component {
public:
    /// Shows or hides the marker by what can be bought now.
    void Refresh();
    [[nodiscard]] bool IsShown() const;

    void OnFirstFrame() override;
    /// "marker".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "UpgradesNotification"; }

private:
    Engine::Ref<Engine::Entity> marker;
    Engine::Subscription currencySubscription;
    Engine::Subscription talentPurchaseSubscription;
};

}  // namespace Tarvolin::Talents
