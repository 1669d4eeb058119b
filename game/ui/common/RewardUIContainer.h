#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progress/Reward.h"

namespace Engine {
class Fields;
class Image;
class Text;
}  // namespace Engine

namespace Tarvolin::Rewards {

/// Shows one reward: its picture and its amount. The display templates of GeneralParameters (one per reward type)
/// carry one of these at their root.
class RewardUIContainer final : public Engine::Component {
public:
    /// The reward last given to SetReward.
    [[nodiscard]] const Reward& GetReward() const { return reward; }
    /// The amount's text; null when not authored.
    [[nodiscard]] Engine::Text* AmountText() const { return amountText.Get(); }

    /// Remembers the reward, shows its amount in short form and its picture: the currency's icon, the card's or the
    /// chest's; a PlayerXP reward keeps the authored picture. A card or chest missing from its bank is logged and
    /// keeps the authored picture too; a type outside the enumeration throws std::out_of_range.
    void SetReward(const Reward& value);

    /// A display of `reward` from the GeneralParameters template for its type, made under `parent` and filled;
    /// null, with an error naming `owner`, when that template is missing or has no RewardUIContainer.
    static RewardUIContainer* Spawn(const Reward& reward, Engine::Transform& parent, std::string_view owner);

    /// "amountText", "rewardImage".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "RewardUIContainer"; }

private:
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Image> rewardImage;
    Reward reward;
};

}  // namespace Tarvolin::Rewards
