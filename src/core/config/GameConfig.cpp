/*
 * Fills the tuning record from JSON over the defaults in the struct, and rethrows a JsonError as a
 * ContentError that starts with the path. The Vec2 mapping lets a setting such as PosGift be
 * written as an object with x and y.
 */
#include "core/config/GameConfig.h"

#include "platform/Content.h"
#include "platform/JsonMapping.h"

template <>
struct JsonMapping<Vec2>
{
    static Json Write(Vec2 pair) { return Json::Members{{"x", pair.x}, {"y", pair.y}}; }
    static void Read(const Json& json, Vec2& pair)
    {
        if (!json.IsObject())
            throw JsonError("expected an object with x and y");
        FromJson(json["x"], pair.x);
        FromJson(json["y"], pair.y);
    }
};

GameConfig GameConfig::Load()
{
    constexpr std::string_view path = "GameConfig.json";
    try
    {
        const Json json = Json::Parse(Content::Read(path));
        GameConfig config = FromJson<GameConfig>(json);

        // A misspelt setting would otherwise leave its default in play without a word.
        const Json settings = ToJson(config);
        for (const auto& [name, value] : json.AsObject())
        {
            if (!settings.Find(name))
                throw JsonError(fmt::format("no setting is called {}", name));
        }
        return config;
    }
    catch (const JsonError& error)
    {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}
