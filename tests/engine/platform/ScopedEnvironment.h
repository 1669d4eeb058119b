#pragma once
// Sets or clears environment variables for one test and puts the old values back afterwards.
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine::Testing {

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() { Restore(); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    /// nullopt removes the variable.
    void Set(const std::string& name, std::optional<std::string> value) {
        const char* old = getenv(name.c_str());
        saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        Apply(name, value);
    }

    /// Puts back every value changed so far (the destructor does this too).
    void Restore() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) Apply(it->name, it->value);
        saved.clear();
    }

private:
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };

    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::vector<Saved> saved;
};

}  // namespace Engine::Testing
