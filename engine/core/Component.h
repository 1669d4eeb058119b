#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Entity;
class Transform;
class Fields;
class Collider;
struct Contact;

/// Behaviour attached to an entity; the entity owns it. Hooks run in this order: OnCreated (once, when the
/// entity is first active in the hierarchy), OnActivated/OnDeactivated (whenever entity-active-and-enabled
/// changes), OnFirstFrame (once, before the first OnFrame), then OnFrame and OnAfterFrame every frame and
/// OnPhysicsStep once per fixed step; OnContact/OnSensor after the step in which a touch began; OnDestroyed.
/// An exception thrown by a hook is logged with the entity's name and ends that hook only.
class Component : public Object {
public:
    Component();
    ~Component() override;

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
    size_t registryIndex = SIZE_MAX;
};

}  // namespace Engine
