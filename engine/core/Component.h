#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Entity;
class Transform;
class Fields;
class Collider;
struct Contact;

/// The hooks the frame loop calls on every running component, as bits of a mask.
enum class EFrameHook : uint8_t {
    Frame = 1 << 0,        ///< OnFrame
    AfterFrame = 1 << 1,   ///< OnAfterFrame
    PhysicsStep = 1 << 2,  ///< OnPhysicsStep
};
constexpr uint8_t EveryFrameHook = 0b111;

/// Behaviour attached to an entity; the entity owns it. Hooks run in this order: OnCreated (once, when the
/// entity is first active in the hierarchy), OnActivated/OnDeactivated (whenever entity-active-and-enabled
/// changes), OnFirstFrame (once, before the first OnFrame), then OnFrame and OnAfterFrame every frame and
/// OnPhysicsStep once per fixed step; OnContact/OnSensor after the step in which a touch began; OnDestroyed.
/// An exception thrown by a hook is logged with the entity's name and ends that hook only.
/// The frame loop calls OnFrame, OnAfterFrame and OnPhysicsStep only on components whose type overrides them (its
/// own class or one between it and Component declares the hook), as far as Make knew the type; the many components
/// that leave a hook empty cost the loop nothing for it.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// A new, detached T that knows which frame hooks its type overrides. Entity::Add<T> and the template factories
    /// create through it; a component made any other way is called for every frame hook, which is only slower.
    template <std::derived_from<Component> T>
    [[nodiscard]] static std::unique_ptr<T> Make();

    [[nodiscard]] Entity& GetEntity() const { return *entity; }
    [[nodiscard]] Transform& GetTransform() const;

    [[nodiscard]] bool Enabled() const { return enabled; }
    /// Enabling or disabling calls OnActivated / OnDeactivated when the entity is active in the hierarchy.
    void SetEnabled(bool value);
    /// Enabled, created and on an entity that is active in the hierarchy: the state in which hooks run.
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] bool IsCreated() const { return created; }

    template <typename T>
    [[nodiscard]] T* Find() const;

    /// The authored fields of this type, in declaration order (templates, copies and saved records use it).
    virtual void Reflect(Fields&) {}
    /// The registered type name used by templates; empty for types that are never authored.
    [[nodiscard]] virtual const char* TypeName() const { return ""; }
    /// Adds the components this type needs on its entity; runs when the component is added, before it is created.
    virtual void AddRequiredComponents(Entity&) {}

    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnContact(const Contact&) {}
    virtual void OnSensor(const Collider&) {}
    virtual void OnDestroyed() {}

private:
    friend class Entity;
    friend class World;
    Entity* entity = nullptr;
    bool enabled = true;
    bool created = false;
    bool activeAndEnabled = false;  // last state reported through OnActivated/OnDeactivated
    bool firstFrameDone = false;
    bool firstFramePending = false;
    uint8_t frameHooks = EveryFrameHook;  // EFrameHook bits of the hooks the frame loop calls
    std::array<size_t, 3> walkSlots{SIZE_MAX, SIZE_MAX, SIZE_MAX};  // index in each hook's walk (World), by bit
};

namespace Detail {
/// Whether T leaves a frame hook as Component has it: the member pointer's class is the class that declares the hook
/// lookup finds. A hook T makes inaccessible cannot be named here, and so counts as overridden.
template <typename T>
constexpr bool KeepsOnFrame = requires { { &T::OnFrame } -> std::same_as<void (Component::*)()>; };
template <typename T>
constexpr bool KeepsOnAfterFrame = requires { { &T::OnAfterFrame } -> std::same_as<void (Component::*)()>; };
template <typename T>
constexpr bool KeepsOnPhysicsStep = requires { { &T::OnPhysicsStep } -> std::same_as<void (Component::*)()>; };
}  // namespace Detail

template <std::derived_from<Component> T>
std::unique_ptr<T> Component::Make() {
    auto made = std::make_unique<T>();
    static_cast<Component&>(*made).frameHooks =
        uint8_t((Detail::KeepsOnFrame<T> ? 0 : uint8_t(EFrameHook::Frame)) |
                (Detail::KeepsOnAfterFrame<T> ? 0 : uint8_t(EFrameHook::AfterFrame)) |
                (Detail::KeepsOnPhysicsStep<T> ? 0 : uint8_t(EFrameHook::PhysicsStep)));
    return made;
}

}  // namespace Engine
