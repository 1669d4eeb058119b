/*
 * Keeps toggles exclusive by turning the others off when one is reported on. Membership is a list
 * of references that can go null when a toggle is destroyed; Toggles() filters out these and dying
 * toggles into a fresh list. The switching loops walk that copy, so a toggle that joins or leaves
 * during a notification does not break the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Toggle.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> result;
    for (auto& member : members)
        if (Toggle* t = member.Get(); t && !t->IsDestroying()) result.push_back(t);
    return result;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> result;
    for (Toggle* t : Toggles())
        if (t->IsOn()) result.push_back(t);
    return result;
}

void ToggleGroup::SetAllOff() {
    for (Toggle* t : Toggles()) t->Set(false, true);
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase_if(members, [](const Ref<Toggle>& m) { return !m; });
    if (std::find(members.begin(), members.end(), &toggle) == members.end()) members.emplace_back(&toggle);
    // A toggle that arrives already on wins over the ones that joined before it.
    if (toggle.IsOn()) TurnedOn(toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(members, [&toggle](const Ref<Toggle>& m) { return !m || m == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    for (Toggle* other : Toggles())
        if (other != &toggle) other->Set(false, true);
}

void ToggleGroup::OnFirstFrame() {
    std::vector<Toggle*> toggles = Toggles();
    if (!allowSwitchOff && !toggles.empty() && !AnyOn()) toggles.front()->SetIsOn(true);
}

void ToggleGroup::Reflect(Fields& f) { f.Field("allowSwitchOff", allowSwitchOff); }

}  // namespace Engine
