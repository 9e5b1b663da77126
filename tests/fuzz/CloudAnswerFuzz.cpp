#include "fuzz/Feeds.h"

#include <cstddef>
#include <cstdint>

// Hands each libFuzzer input, taken as text, to the cloud answer feed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Feeds::CloudAnswer({reinterpret_cast<const char*>(data), size});
    return 0;
}
