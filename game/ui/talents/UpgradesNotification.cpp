#include "game/ui/talents/UpgradesNotification.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"
#include "game/talents/TalentsManager.h"

namespace Tarvolin::Talents {

void UpgradesNotification::Reflect(Engine::Fields& fields) { fields.Field("marker", marker); }

void UpgradesNotification::OnFirstFrame() {
    currencySubscription = EventBus::CurrencyAmountChanged.Add([this](const Currencies::CurrencyData&) { Refresh(); });
    // A price is taken before its talent is stored, so the balance change alone would judge the old tree.
    if (TalentsManager* manager = Global::TalentsManager())
        talentPurchaseSubscription = manager->OnTalentPurchase.Add([this](TalentNode*) { Refresh(); });
    Refresh();
}

void UpgradesNotification::Refresh() {
    const TalentsManager* manager = Global::TalentsManager();
    bool show = manager && (manager->CanPurchaseTalent() || manager->CanPurchaseSecondaryTalent());
    if (marker) marker->Activate(show);
}

bool UpgradesNotification::IsShown() const { return marker && marker->IsActiveInTree(); }

}  // namespace Tarvolin::Talents
