// The marker of everything that the service registry holds.
#pragma once

namespace nightlark {

class IService {
public:
    virtual ~IService() = default;
};

}  // namespace nightlark
