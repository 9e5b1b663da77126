/*
 * Creates a folder in the system's temporary directory and deletes it when the object goes out of
 * scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder on disk that is removed with its content.
class TempFolder
{
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "bistro-XXXXXX")
    {
        // mkdtemp writes the unique name over the X's in path itself.
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempFolder()
    {
        // Taking an error code keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};
