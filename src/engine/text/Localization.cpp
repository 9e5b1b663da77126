/*
 * Loads the terms of all languages from CSV files and gives out their texts in the chosen one. The
 * constructor reads the files first and then restores the remembered language. From then on the
 * index of the current language selects the text within each term, with the first language filling
 * the gaps. SetLanguage changes that index, stores the choice and tells the listeners.
 */
#include "engine/text/Localization.h"

#include "platform/Content.h"
#include "platform/Csv.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace
{
constexpr const char* languageKey = "Language";

// Each entry runs from the opening brace up to the closing one, style included, so "{0}" and
// "{0:n0}" differ. Order and repetition do not count. The views point into the given text, which
// must outlive them.
std::set<std::string_view> Placeholders(std::string_view text)
{
    std::set<std::string_view> found;
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
    {
        if (text.substr(at).starts_with("{{"))
            ++at;
        else
            found.insert(text.substr(at, text.find('}', at) - at));
    }
    return found;
}
} // namespace

Localization::Localization()
{
    for (const std::string& path : Content::List("locale", ".csv"))
        ReadFile(path);
    // With nothing remembered, or a name that is not in the list, the index stays 0, the first
    // language.
    const auto remembered = std::ranges::find(languages, Preferences::S()->Get(languageKey));
    if (remembered != languages.end())
        current = remembered - languages.begin();
}

void Localization::ReadFile(const std::string& path)
{
    const Csv csv = Csv::Load(path);
    // The header must be exactly Term,English,Spanish,German, because cells are later matched to
    // languages by position alone.
    std::vector<std::string> columns = languages;
    columns.insert(columns.begin(), "Term");
    if (csv.header != columns)
        throw ContentError(fmt::format("{}:1: the columns must be {}", path, fmt::join(columns, ",")));

    for (const Csv::Row& row : csv.rows)
    {
        // Drops the first cell, the term's name, so that a text has the same index as its
        // language.
        Term term{{row.cells.begin() + 1, row.cells.end()}, fmt::format("{}:{}", path, row.line)};
        // A second definition is kept aside for the check, not thrown: a translator's fix to one copy must not
        // stop the game from starting.
        const auto [first, added] = terms.try_emplace(row.cells.front(), term);
        if (!added)
            repeats.emplace_back(row.cells.front(), std::move(term.where));
    }
}

void Localization::SetLanguage(std::string_view language)
{
    const auto chosen = std::ranges::find(languages, language);
    if (chosen == languages.end())
        return Log::Error("Unknown language \"{}\"", language);
    if (*chosen == CurrentLanguage())
        return;
    // The index must change before the event is raised, so that listeners who fetch their texts
    // again get the new language.
    current = chosen - languages.begin();
    Preferences::S()->Set(languageKey, *chosen);
    languageChanged.Raise();
}

std::string Localization::Text(std::string_view term) const
{
    const auto found = terms.find(term);
    if (found == terms.end())
    {
        if (!term.empty())
            Log::Error("Unknown term \"{}\"", term);
        // Skips Give, so a term shown by its bare name is not remembered as a translated text.
        return std::string(term);
    }
    return Give(TextOf(found->second));
}

const std::string& Localization::TextOf(const Term& term) const
{
    return term.texts[current].empty() ? term.texts.front() : term.texts[current];
}

std::string Localization::Give(std::string text) const
{
    if (remembering)
        given.insert(text);
    return text;
}

// Reads through TextOf and not Give, so listing the texts does not mark them as given out.
std::vector<std::string> Localization::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& [name, term] : terms)
        texts.push_back(TextOf(term));
    return texts;
}

std::vector<std::string> Localization::Check() const
{
    std::vector<std::string> problems;
    // The lookup finds an entry each time, as a name gets into repeats only when terms already
    // holds it.
    for (const auto& [name, where] : repeats)
        problems.push_back(fmt::format("{}: \"{}\" is defined again; its first definition is at {}", where, name,
                                       terms.find(name)->second.where));
    for (const auto& [name, term] : terms)
        for (size_t i = 0; i < languages.size(); ++i)
        {
            if (term.texts[i].empty())
                problems.push_back(fmt::format("{}: \"{}\" has no {} text", term.where, name, languages[i]));
            else if (Placeholders(term.texts[i]) != Placeholders(term.texts.front()))
                problems.push_back(
                    fmt::format("{}: \"{}\" has other placeholders in {}", term.where, name, languages[i]));
        }
    return problems;
}
