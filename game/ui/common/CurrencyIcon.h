#pragma once
#include "engine/core/Component.h"
#include "game/core/Configs/ECurrencyType.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::UI {

/// Shows a currency's icon: when created it gives the Image on its entity the sprite the general parameters name for
/// `currencyType`. A currency without an icon there is an authoring error (logged) and the image keeps its sprite.
class CurrencyIcon : public Engine::Component {
public:
    [[nodiscard]] Currencies::ECurrencyType CurrencyType() const { return currencyType; }

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CurrencyIcon"; }

private:
    Currencies::ECurrencyType currencyType = Currencies::ECurrencyType::Soft;
};

}  // namespace Tarvolin::UI
