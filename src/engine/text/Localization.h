#pragma once

#include "engine/base/Event.h"
#include "engine/text/Format.h"
#include "platform/PerRun.h"

#include <map>
#include <set>

/// The terms of every file under locale/, and the language that the player reads them in.
class Localization : public PerRun<Localization>
{
public:
    /// Throws a `ContentError` for a malformed file. A term given twice keeps its first texts.
    Localization();

    /// Named in English, in the order of the columns. The first stands in for missing translations.
    const std::vector<std::string>& Languages() const { return languages; }
    const std::string& CurrentLanguage() const { return languages[current]; }
    /// How the current language writes the numbers that the player reads.
    const NumberForm& Numbers() const { return numberForms[current]; }
    /// Remembers the choice and raises `languageChanged`. An unknown language logs an error.
    void SetLanguage(std::string_view language);

    bool HasTerm(std::string_view term) const { return terms.contains(term); }
    /// An unknown term logs an error and gives itself; an empty one gives an empty text.
    std::string Text(std::string_view term) const;
    /// Every term's text in the current language.
    std::vector<std::string> Texts() const;

    /// While on, in this run and those after it, every text given out is remembered, so that a check can tell them
    /// from texts put together elsewhere.
    static void Remember(bool on) { remembering = on; }
    bool Gave(std::string_view text) const { return given.contains(text); }
    /// Notes a text made from a term, and passes it on.
    std::string Give(std::string text) const;

    /// A line for every term defined more than once, and every translation that is missing or has other placeholders
    /// than the English text.
    std::vector<std::string> Check() const;

    Event<> languageChanged;

private:
    struct Term
    {
        /// One for each language.
        std::vector<std::string> texts;
        std::string where;
    };

    void ReadFile(const std::string& path);
    const std::string& TextOf(const Term& term) const;

    std::vector<std::string> languages{"English", "Spanish", "German"};
    /// One for each language. No-break spaces: the font has no narrow one.
    static constexpr std::array<NumberForm, 3> numberForms{
        {{".", ",", ""}, {",", ".", "\u00a0"}, {",", ".", "\u00a0"}}};
    std::map<std::string, Term, std::less<>> terms;
    /// The names and places of second definitions.
    std::vector<std::pair<std::string, std::string>> repeats;
    size_t current = 0;
    static inline bool remembering = false;
    mutable std::set<std::string, std::less<>> given;
};

/// The term's text in the current language; with arguments, filled in by `Format`.
template <class... Args>
std::string Translate(std::string_view term, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0)
        return Localization::S()->Text(term);
    else
        return Localization::S()->Give(Format(Localization::S()->Text(term), args...));
}
