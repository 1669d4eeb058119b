#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// Base of everything that lives in a scene: a name and an instance id unique for the whole run.
/// An object is never copied; `Ref<T>` is the way to keep one you do not own.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// Unique for the run, never reused; 0 is never an id.
    [[nodiscard]] uint64_t InstanceId() const { return instanceId; }
    /// True while the object is being torn down (its OnDeactivated/OnDestroyed are running); lookups skip it.
    [[nodiscard]] bool IsDestroying() const { return destroying; }

    /// The lifetime token `Ref<T>` watches: it expires when the object is deleted.
    [[nodiscard]] std::weak_ptr<const bool> LifeToken() const { return alive; }

protected:
    friend class World;
    bool destroying = false;

private:
    std::string name;
    uint64_t instanceId;
    std::shared_ptr<const bool> alive;
};

/// Weak, non-owning handle: reads as null once its object is deleted ("if it still exists").
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as `= nullptr`
    Ref(T* object) : object(object) {  // NOLINT: any live object converts to a handle
        if (object) token = static_cast<const Object*>(object)->LifeToken();
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    /// The object, or null when it was deleted (or never set).
    [[nodiscard]] T* Get() const { return token.expired() ? nullptr : object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

private:
    T* object = nullptr;
    std::weak_ptr<const bool> token;
};

}  // namespace Engine
