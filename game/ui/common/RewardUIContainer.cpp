/*
 * Makes a reward's display from a template and fills it. Spawn picks the template by reward type,
 * copies it under the parent and hands the reward to the copy's SetReward, which looks the icon up
 * in the general parameters or an item bank and writes the picture and the amount. Most lookup
 * failures are logged and leave the caller with a null display or an unchanged picture, while an
 * unknown type makes SetReward throw.
 */
#include "game/ui/common/RewardUIContainer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/ChestsBank.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/IntegerFormatter.h"
#include "game/progress/ChestConfig.h"

namespace Tarvolin::Rewards {

namespace {

/// The picture of a card or chest reward; null, logged, when the item is not in its bank.
template <typename TItem>
std::shared_ptr<Engine::Sprite> ItemIcon(const TItem* item, const char* kind, int id) {
    // SetReward passes the bank's lookup result on unchecked, so a missing item is caught here.
    if (!item) {
        Engine::Log::Error("RewardUIContainer", fmt::format("{} {} is not in its bank: its reward shows no picture",
                                                            kind, id));
        return nullptr;
    }
    return item->Icon().Get();
}

}  // namespace

void RewardUIContainer::Reflect(Engine::Fields& fields) {
    fields.Field("amountText", amountText);
    fields.Field("rewardImage", rewardImage);
}

void RewardUIContainer::SetReward(const Reward& value) {
    std::shared_ptr<Engine::Sprite> icon;
    switch (value.Type()) {
        case ERewardType::Currency: icon = Global::GeneralParameters().GetCurrencyIcon(value.Currency()).Get(); break;
        case ERewardType::Card:
            icon = ItemIcon(Global::CardsBank().GetItem(value.CardID().ID()), "card", value.CardID().ID());
            break;
        case ERewardType::Chest: {
            const Meta::Chests::ChestsBank* chests = Meta::Chests::ChestsBank::Instance();
            // A missing chests bank is treated like a missing chest: a null item, which ItemIcon
            // logs.
            icon = ItemIcon(chests ? chests->GetItem(value.ChestID().ID()) : nullptr, "chest", value.ChestID().ID());
            break;
        }
        case ERewardType::PlayerXP: break;
        // Thrown before any member changes, so the container keeps its earlier reward, picture and
        // amount.
        default:
            throw std::out_of_range(fmt::format("RewardUIContainer::SetReward: reward type {} is not a reward type",
                                                static_cast<int>(value.Type())));
    }
    reward = value;
    // With no icon the image keeps whatever it showed before.
    if (icon && rewardImage) rewardImage->SetSprite(std::move(icon));
    if (amountText) amountText->SetText(IntegerFormatter::FormatToShort(value.Amount()));
}

RewardUIContainer* RewardUIContainer::Spawn(const Reward& reward, Engine::Transform& parent, std::string_view owner) {
    std::shared_ptr<Engine::Template> display;
    // A throw and a template that does not load both leave display null, so they share one error
    // path.
    try {
        display = Global::GeneralParameters().GetRewardContainerTemplate(reward.Type()).Get();
    } catch (const std::out_of_range&) {
        // A type outside the enumeration has no display; the message below says so.
    }
    if (!display) {
        Engine::Log::Error(owner, fmt::format("GeneralParameters has no loadable display template for reward type "
                                              "{}: that reward is shown without one",
                                              static_cast<int>(reward.Type())));
        // Null lets the caller go on without a display: RewardScreen leaves it out of its list and
        // still receives the batch.
        return nullptr;
    }
    Engine::Entity& entity = Engine::Templates::Copy(*display, &parent);
    auto* container = entity.Find<RewardUIContainer>();
    if (!container) {
        Engine::Log::Error(owner, fmt::format("reward display '{}' has no RewardUIContainer", entity.Name()));
        // The copy already hangs under the parent. Left there, it would keep RewardScreen waiting
        // for its rewards area to become empty.
        Engine::Destroy(&entity);
        return nullptr;
    }
    container->SetReward(reward);
    return container;
}

}  // namespace Tarvolin::Rewards
