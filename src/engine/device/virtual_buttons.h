// Named buttons that on-screen controls hold down. `Input::IsButtonHeld` sees them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace nightlark {

class VirtualButtons {
public:
    static VirtualButtons& Current();

    void Register(const std::string& name) { _isHeld.emplace(name, false); }
    /// Does nothing for a name that was not registered.
    void SetHeld(std::string_view name, bool isHeld);
    bool IsHeld(std::string_view name) const;

private:
    std::map<std::string, bool, std::less<>> _isHeld;
};

}  // namespace nightlark
