// Marks the waits for the GPU that a device makes on purpose, which `GpuWaits` leaves out.
#pragma once

namespace nightlark {

class DeviceWait {
public:
    DeviceWait();
    DeviceWait(const DeviceWait&) = delete;
    DeviceWait& operator=(const DeviceWait&) = delete;
    ~DeviceWait();
};

}  // namespace nightlark
