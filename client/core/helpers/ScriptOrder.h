#pragma once

namespace Quarro {

/// A system's place among the hooks of a pass: `static constexpr int HookOrder = ScriptOrder(1);`.
/// Ordinary components have 0 and run first.
struct ScriptOrder {
    int Order;

    constexpr explicit ScriptOrder(int order) : Order(order) {}
    constexpr operator int() const { return Order; }
};

} // namespace Quarro
