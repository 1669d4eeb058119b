#pragma once

namespace Engine {

class Component;

/// The order in which a walk of the loaded scenes visits components: scenes by index, then each scene's roots in
/// order, each entity's components before its children, children in sibling order. Code that keeps a short list
/// of components of one kind uses it to answer "the first one in the tree" without walking every entity.
class TreeOrder {
public:
    /// Whether a tree walk visits `a` before `b`. Both are on entities (attached components); a component on an
    /// entity outside every loaded scene comes after every one inside them.
    [[nodiscard]] static bool Before(const Component& a, const Component& b);
};

}  // namespace Engine
