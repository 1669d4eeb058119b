#pragma once
#include "engine/core/Component.h"

namespace Tarvolin::Meta::UI::Tabs {

/// Marks an element as the cards' notification badge (on the cards tab and the card pack), so a reader of the
/// screen can tell it from other badges. It does nothing itself: its owner shows and hides it.
class InventoryNotification final : public Engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "InventoryNotification"; }
};

}  // namespace Tarvolin::Meta::UI::Tabs
