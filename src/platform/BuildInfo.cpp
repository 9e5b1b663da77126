/*
 * Returns the version and source folder that the build passes in as macros.
 */
#include "platform/BuildInfo.h"

std::string BuildInfo::Version()
{
    return BISTRO_VERSION;
}

std::string BuildInfo::SourceDir()
{
    return BISTRO_SOURCE_DIR;
}
