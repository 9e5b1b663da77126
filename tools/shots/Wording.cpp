#include "shots/Wording.h"

#include "database/Schema.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "platform/DataFolder.h"

#include <algorithm>
#include <cctype>

namespace
{
/// Latin letters with or without marks; a sign such as x or ÷ is no letter.
bool IsLetterAt(std::string_view text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return std::isalpha(lead) != 0;
    if (lead < 0xc2 || lead >= 0xe0 || at + 1 >= text.size())
        return false;
    const char32_t code = (lead & 0x1f) << 6 | (text[at + 1] & 0x3f);
    return code >= 0xc0 && code < 0x250 && code != 0xd7 && code != 0xf7;
}

/// Without the colour tags, which no reader sees.
std::string Untagged(std::string_view text)
{
    std::string plain;
    for (size_t at = 0; at < text.size();)
    {
        const size_t close = text.find('>', at);
        if (text[at] == '<' && close != text.npos &&
            (text.substr(at).starts_with("<color=") || text.substr(at).starts_with("</color>")))
            at = close + 1;
        else
            plain += text[at++];
    }
    return plain;
}

/// The literal parts of a text between its placeholders ("{0}", "{1:0.##}"); braces doubled stay literal.
std::vector<std::string> Pieces(std::string_view text)
{
    std::vector<std::string> pieces(1);
    for (size_t at = 0; at < text.size(); ++at)
    {
        if ((text[at] == '{' || text[at] == '}') && at + 1 < text.size() && text[at + 1] == text[at])
            pieces.back() += text[at++];
        else if (const size_t close = text.find('}', at); text[at] == '{' && close != text.npos)
        {
            pieces.emplace_back();
            at = close;
        }
        else
            pieces.back() += text[at];
    }
    return pieces;
}

/// A file or folder as the game names it, such as "Save/Shop.damaged": no blanks, and a slash or a dot inside.
bool IsPath(std::string_view text)
{
    if (text.empty() || text.find(' ') != text.npos || text.find('\n') != text.npos)
        return false;
    const size_t mark = text.find_first_of("/\\.");
    return mark != text.npos && mark + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[mark + 1]));
}

/// An amount's suffix as the game writes it in every language: k, M, B, T, then aa, ab and so on.
bool IsAmountSuffix(std::string_view letters)
{
    return (letters.size() == 1 && std::string_view("kMBT").find(letters[0]) != std::string_view::npos) ||
           (letters.size() == 2 && std::islower(static_cast<unsigned char>(letters[0])) &&
            std::islower(static_cast<unsigned char>(letters[1])));
}
} // namespace

TermTexts::TermTexts()
{
    for (const std::string& text : Localization::S()->Texts())
    {
        std::string plain = Untagged(text);
        std::vector<std::string> pieces = Pieces(plain);
        if (pieces.size() == 1)
        {
            if (plain.size() <= 3 &&
                std::ranges::all_of(plain, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                units.insert(plain);
            wholes.insert(std::move(plain));
        }
        // Placeholders parted by blanks alone would let any two texts be put side by side.
        else if (std::ranges::any_of(plain, [](char c) { return c != ' ' && c != '\n'; }))
            patterns.push_back(std::move(pieces));
    }

    // Names that every language writes alike: people, and each language by its own name.
    DB_RandomName::ForEachEntity([&](const DB_RandomName& row) { names.insert(row.Name); });
    DB_Language::ForEachEntity([&](const DB_Language& row) { names.insert(row.Language); });
    names.insert(DataFolder::S()->Locate("Save"));
    wholes.insert(names.begin(), names.end());
}

bool TermTexts::Explains(std::string_view shown)
{
    const std::string plain = Untagged(shown);
    return IsNumbers(plain) || IsPath(plain) || names.contains(plain) ||
           (Localization::S()->Gave(shown) && Gives(plain));
}

bool TermTexts::Gives(std::string_view text)
{
    const std::string plain = Untagged(text);
    if (const auto known = judged.find(plain); known != judged.end())
        return known->second;
    bool given = IsNumbers(plain) || wholes.contains(plain) || IsPath(plain);
    for (size_t i = 0; i < patterns.size() && !given; ++i)
        given = plain.starts_with(patterns[i].front()) && plain.ends_with(patterns[i].back()) &&
                Fills(std::string_view(plain).substr(patterns[i].front().size()), patterns[i], 1);
    judged.emplace(plain, given);
    return given;
}

bool TermTexts::IsNumbers(std::string_view text) const
{
    for (size_t at = 0; at < text.size();)
    {
        if (!IsLetterAt(text, at))
        {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && IsLetterAt(text, end))
            end += static_cast<unsigned char>(text[end]) < 0x80 ? 1 : 2;
        const std::string_view letters = text.substr(at, end - at);
        const bool afterDigit = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
        const bool beforeDigit = end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]));
        if (!(afterDigit && (IsAmountSuffix(letters) || units.contains(letters))) && !(letters == "x" && beforeDigit))
            return false;
        at = end;
    }
    return true;
}

/// Whether `text`, which follows the literal before placeholder `piece`, holds a fill for each remaining placeholder
/// and the literals between them.
bool TermTexts::Fills(std::string_view text, const std::vector<std::string>& pieces, size_t piece)
{
    const std::string& literal = pieces[piece];
    if (piece + 1 == pieces.size())
        return text.size() >= literal.size() && text.ends_with(literal) &&
               Gives(text.substr(0, text.size() - literal.size()));
    for (size_t at = text.find(literal); at != text.npos; at = text.find(literal, at + 1))
        if (Gives(text.substr(0, at)) && Fills(text.substr(at + literal.size()), pieces, piece + 1))
            return true;
    return false;
}

namespace
{
bool IsBlank(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}
} // namespace

std::vector<std::string> GluedPhrases(const std::vector<ShownLabel>& labels, const TermTexts& terms)
{
    std::set<std::string> found;
    for (const ShownLabel& number : labels)
    {
        const std::string numberText = Untagged(number.text);
        if (IsBlank(numberText) || !terms.IsNumbers(numberText))
            continue;
        for (const ShownLabel& words : labels)
        {
            const std::string wordsText = Untagged(words.text);
            if (words.holder != number.holder || terms.IsNumbers(wordsText))
                continue;
            const float lower = std::min(number.block.Size().y, words.block.Size().y);
            const float higher = std::max(number.block.Size().y, words.block.Size().y);
            const float shared =
                std::min(number.block.max.y, words.block.max.y) - std::max(number.block.min.y, words.block.min.y);
            const float gap = std::max(number.block.min.x - words.block.max.x, words.block.min.x - number.block.max.x);
            // On one line, of one size, and no further apart than a few blanks: a badge on a button is none of these.
            if (lower > 0 && higher < lower * 1.6f && shared > lower * 0.5f && gap > -lower * 0.25f &&
                gap < lower * 0.6f)
                found.insert(fmt::format("\"{}\" beside \"{}\" reads as one phrase, which must be one term", numberText,
                                         wordsText));
        }
    }
    return {found.begin(), found.end()};
}

std::vector<ShownLabel> ShownLabels()
{
    std::vector<ShownLabel> labels;
    for (const DrawItem& item : DrawList::Build())
        if (const auto* label = dynamic_cast<const Text*>(item.graphic))
            labels.push_back(
                {label->GetText(), item.toWorld * label->Block(item.pixelSize), label->GetNode()->Parent()});
    return labels;
}

std::vector<std::string> TextsFromNoTerm(TermTexts& terms)
{
    std::set<std::string> found;
    for (const DrawItem& item : DrawList::Build())
        if (const auto* label = dynamic_cast<const Text*>(item.graphic);
            label && label->Term().empty() && !terms.Explains(label->GetText()))
            found.insert(label->GetText());
    return {found.begin(), found.end()};
}
