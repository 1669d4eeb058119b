/*
 * Gives the entity's Image its currency's configured icon once, on creation; AddRequiredComponents
 * makes sure the Image exists, which is why OnCreated uses it without a null check.
 */
#include "game/ui/common/CurrencyIcon.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"

namespace Tarvolin::UI {

void CurrencyIcon::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Image>(); }

void CurrencyIcon::Reflect(Engine::Fields& fields) { fields.Field("currencyType", currencyType); }

void CurrencyIcon::OnCreated() {
    if (auto sprite = Global::GeneralParameters().GetCurrencyIcon(currencyType).Get())
        GetEntity().Find<Engine::Image>()->SetSprite(std::move(sprite));
}

}  // namespace Tarvolin::UI
