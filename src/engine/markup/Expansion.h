#pragma once

#include "engine/markup/Xml.h"

/// Turns the top element of a markup file into plain elements: templates are put in place, parameters filled in,
/// loops unrolled and conditions decided. docs/content.md describes the language.
XmlElement ExpandMarkup(const XmlElement& source);
