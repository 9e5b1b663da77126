#pragma once

#include "engine/skeleton/Rig.h"

/// Builds a rig from a `<Skeleton>` of content/skeletons, and checks that all it names exists.
Rig ReadRig(std::string name, const XmlElement& source);
