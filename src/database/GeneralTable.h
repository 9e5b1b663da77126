#pragma once

#include "database/DataTable.h"

struct GeneralEntity
{
    std::string Name;
    std::string Value;
};

/// Named settings, parsed when asked for. The default stands in for a missing name only: a value that does not
/// parse throws a `ContentError`.
class GeneralTable : public IDataTable
{
public:
    void GetDatabase() override;

    std::string String(const std::string& cname, std::string defaultValue) const;
    int Int(const std::string& cname, int defaultValue) const;
    float Float(const std::string& cname, float defaultValue) const;
    bool Bool(const std::string& cname, bool defaultValue) const;

    /// Lists are written with commas.
    std::vector<std::string> StringArray(const std::string& cname, std::vector<std::string> defaultValue) const;
    std::vector<int> IntArray(const std::string& cname, std::vector<int> defaultValue) const;
    std::vector<float> FloatArray(const std::string& cname, std::vector<float> defaultValue) const;
    std::vector<bool> BoolArray(const std::string& cname, std::vector<bool> defaultValue) const;

    /// A draw from a range written as "3-7", both ends included.
    int IntRandom(const std::string& cname, int defaultValue) const;
    float FloatRandom(const std::string& cname, float defaultValue) const;

private:
    template <class T, class Accessor>
    T Get(const std::string& cname, T defaultValue, Accessor accessor) const;

    OrderedMap<std::string, GeneralEntity> generalTable;
};
