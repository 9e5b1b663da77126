#pragma once

#include "platform/services/Services.h"

/// The id that the cloud save and attribution know this device by.
namespace DeviceHelper
{
inline bool CheckForSupportedMobilePlatform()
{
    return Services::S()->device->IsSupported();
}

/// Gives whatever id there is, and tells whether it may be used.
inline bool GetDeviceId(std::string& id)
{
    id = Services::S()->device->Id();
    return CheckForSupportedMobilePlatform() && !id.empty();
}
} // namespace DeviceHelper
