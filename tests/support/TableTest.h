#pragma once

#include "core/app/DataliveManager.h"
#include "database/DatabaseManager.h"
#include "support/EngineTest.h"

/// The real design data, of which a test may replace or edit single files before it loads them.
class TableTest : public EngineTest
{
protected:
    TableTest();
    ~TableTest() override;

    void Write(std::string_view path, std::string_view text) const;
    /// Replaces the first `from`, which must be there.
    void Edit(std::string_view path, std::string_view from, std::string_view to) const;
    static DatabaseManager& Load();

private:
    std::string folder;
};

/// One edit that spoils a file, and part of the message that it must cause.
struct TableFault
{
    std::string name, path, from, to, message;
};

void PrintTo(const TableFault& fault, std::ostream* out);

class TableFaultTest : public TableTest, public testing::WithParamInterface<TableFault>
{
protected:
    TableFaultTest() { Edit(GetParam().path, GetParam().from, GetParam().to); }
};
