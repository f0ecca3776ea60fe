#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quarro {

/// An object of ours that the Android side takes for an implementation of one of its interfaces.
class BridgeProxy {
public:
    virtual ~BridgeProxy() = default;

    virtual std::string_view InterfaceName() const = 0;
    virtual void Call(std::string_view method, const std::string& argument) = 0;
};

/// The way to the classes of an Android package. Only a build for Android could implement it.
class ProxyBridge {
public:
    /// A null proxy is Java's null.
    using Argument = std::variant<std::string, std::shared_ptr<BridgeProxy>>;

    virtual ~ProxyBridge() = default;

    virtual void CallStatic(std::string_view className, std::string_view method, std::vector<Argument> arguments) = 0;
};

} // namespace Quarro
