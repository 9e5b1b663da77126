#pragma once

#include "platform/JsonMapping.h"

/// Nothing when the text is not the JSON of a `T`.
template <class T>
std::optional<T> TryReadJson(std::string_view text)
{
    try
    {
        return FromJson<std::optional<T>>(Json::Parse(text));
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}

/// The envelope of every answer of our web services.
template <class Data>
struct BaseResponse
{
    int status = 0;
    std::optional<Data> data;

    JSON_MEMBERS(status, data);

    /// The data of an answer that reports success; nothing for any other text.
    static std::optional<Data> Unwrap(std::string_view text)
    {
        const std::optional<BaseResponse> response = TryReadJson<BaseResponse>(text);
        return response && response->status == 200 ? response->data : std::nullopt;
    }
};
