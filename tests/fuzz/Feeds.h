#pragma once

#include <string_view>

/// What the fuzz targets feed the readers of the save, and what the replay test feeds them again. A reader that
/// crashes, or accepts a text that it then cannot write back the same, fails.
namespace Feeds
{
/// The bytes of a save file: the first says whether the rest is enciphered, as on disk, or plain JSON, as in a
/// cloud copy.
void SaveFile(std::string_view bytes);
/// An answer of the cloud server, read as a version answer and as a download with the record texts inside.
void CloudAnswer(std::string_view body);
} // namespace Feeds
