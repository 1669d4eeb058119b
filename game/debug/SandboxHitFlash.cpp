/*
 * Turns contacts into a fading material value through one shared clock, sinceHit. OnContact only
 * sets it to zero; OnFrame reads the blend from it, writes that to the material, then advances it.
 */
#include "game/debug/SandboxHitFlash.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteVisual.h"
#include "engine/time/Time.h"

namespace Tarvolin::Debug {

void SandboxHitFlash::Reflect(Engine::Fields& fields) {
    fields.Field("fadeSeconds", fadeSeconds, {0.01f, 60});
    fields.Field("minimumSpeed", minimumSpeed, {0, 1e3f});
}

void SandboxHitFlash::OnCreated() { sprite = GetEntity().FindBelow<Engine::SpriteVisual>(); }

// With fadeSeconds 0.25, a hit 0.1 s ago gives 1 - 0.4 = 0.6. The initial infinity gives minus
// infinity, clamped to 0.
float SandboxHitFlash::Blend() const { return std::max(0.f, 1 - sinceHit / fadeSeconds); }

void SandboxHitFlash::OnContact(const Engine::Contact& contact) {
    if (contact.other->AttachedBody() && contact.relativeVelocity.Length() >= minimumSpeed) sinceHit = 0;
}

void SandboxHitFlash::OnFrame() {
    float blend = Blend();
    // Writes only on change, so an idle sprite's material is left alone.
    if (sprite && blend != shown) sprite->GetMaterial().SetFloat(Engine::Material::HitEffectBlend, blend);
    shown = blend;
    sinceHit += Engine::Time::DeltaTime();
}

}  // namespace Tarvolin::Debug
