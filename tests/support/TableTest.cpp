/*
 * Lays a temporary folder over the mounted content, so that tables written there replace the real
 * ones when Load reads them.
 */
#include "support/TableTest.h"

#include "platform/Content.h"

#include <filesystem>
#include <fstream>

// The process id keeps test processes that run side by side out of each other's folder.
TableTest::TableTest() : folder(fmt::format("{}bistro-tables-{}", testing::TempDir(), getpid()))
{
    std::filesystem::create_directories(folder + "/tables");
    Content::Mount(folder);
}

TableTest::~TableTest()
{
    std::filesystem::remove_all(folder);
}

void TableTest::Write(std::string_view path, std::string_view text) const
{
    std::ofstream(fmt::format("{}/{}", folder, path)) << text;
}

void TableTest::Edit(std::string_view path, std::string_view from, std::string_view to) const
{
    // Reads through the mounts, so a second edit of a file builds on the first.
    std::string text = Content::Read(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    Write(path, text.replace(at, from.size(), to));
}

DatabaseManager& TableTest::Load()
{
    DataManager::Live = DataliveManager::S();
    DataManager::Base = DatabaseManager::S();
    DataManager::Live->Init();
    DataManager::Base->Init();
    return *DataManager::Base;
}

// GoogleTest calls this to print the parameter of a test.
void PrintTo(const TableFault& fault, std::ostream* out)
{
    *out << fault.name;
}
