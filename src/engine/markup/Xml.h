#pragma once

#include "platform/Strings.h"

#include <initializer_list>
#include <string>
#include <vector>

/// A line of a content file.
struct SourceLine
{
    /// Lasts as long as the process.
    std::string_view file;
    int line = 0;

    /// Throws a `ContentError` that reads "file:line: message".
    [[noreturn]] void Fail(std::string_view message) const;
};

struct XmlAttribute
{
    std::string name;
    std::string value;
    SourceLine where;

    [[noreturn]] void FailUnreadable() const;
};

/// An element of a content file that remembers where it was written.
struct XmlElement
{
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    /// The text between its tags, trimmed.
    std::string text;
    SourceLine where;

    const XmlAttribute* Find(std::string_view attribute) const;
    [[noreturn]] void Fail(std::string_view message) const { where.Fail(message); }
    /// Fails on any other attribute, so that a misspelt one is not silently ignored.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    /// The attribute read by `ParseValue`, or `fallback` when it is absent. Fails when it does not read.
    template <class T>
    T Get(std::string_view attribute, T fallback = {}) const
    {
        const XmlAttribute* found = Find(attribute);
        if (found && !ParseValue(found->value, fallback))
            found->FailUnreadable();
        return fallback;
    }

    template <class T>
    T Require(std::string_view attribute) const
    {
        if (!Find(attribute))
            FailMissing(attribute);
        return Get<T>(attribute);
    }

private:
    [[noreturn]] void FailMissing(std::string_view attribute) const;
};

/// The top element of a content file. Throws a `ContentError` when it is missing or malformed.
XmlElement LoadXml(std::string_view path);
XmlElement ParseXml(std::string_view markup, std::string_view file);
