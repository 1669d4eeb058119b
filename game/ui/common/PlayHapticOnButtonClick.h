#pragma once
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Tarvolin {

/// Put on an entity with a Button: every click plays the click vibration (GeneralParameters::ClickHaptic). On an
/// entity without a button it warns and removes itself when created.
class PlayHapticOnButtonClick : public Engine::Component {
public:
    void OnCreated() override;
    [[nodiscard]] const char* TypeName() const override { return "PlayHapticOnButtonClick"; }

protected:
    /// What one click plays; derived components add their sound after the vibration.
    virtual void OnButtonClick();

private:
    Engine::Subscription clickSubscription;
};

}  // namespace Tarvolin
