#pragma once

#include "platform/DataFolder.h"

/// Another folder, whose writes each pass `Takes` first. A write that is not taken is lost, and seems to succeed, as
/// the writes of a program that was killed are.
class FilteredFolder : public DataFolder
{
public:
    explicit FilteredFolder(std::shared_ptr<DataFolder> inner) : inner(std::move(inner)) {}

    bool IsOnDisk() const override { return inner->IsOnDisk(); }
    std::string Locate(std::string_view path) const override { return inner->Locate(path); }
    bool Exists(std::string_view path) const override { return inner->Exists(path); }
    std::size_t Size(std::string_view path) const override { return inner->Size(path); }
    std::optional<std::string> Read(std::string_view path) const override { return inner->Read(path); }

    bool Write(std::string_view path, std::string_view bytes) override
    {
        return !Takes(path) || inner->Write(path, bytes);
    }
    bool Append(std::string_view path, std::string_view bytes) override
    {
        return !Takes(path) || inner->Append(path, bytes);
    }
    bool Rename(std::string_view from, std::string_view to) override { return !Takes(to) || inner->Rename(from, to); }
    bool Remove(std::string_view path) override { return !Takes(path) || inner->Remove(path); }
    void Sync() override { inner->Sync(); }

protected:
    /// Whether the write to `path` is made.
    virtual bool Takes(std::string_view path) = 0;

private:
    std::shared_ptr<DataFolder> inner;
};
