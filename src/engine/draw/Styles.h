#pragma once

#include <string_view>

struct XmlElement;

/// The entry of styles.xml with that tag and name, if there is one.
const XmlElement* FindStyle(std::string_view kind, std::string_view name);
