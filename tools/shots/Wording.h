#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Tells whether a text could have come from the terms of the current language, so that every language can word it.
/// A text passes when it holds no words, when it is a term's text, or when it is a term's text with each placeholder
/// filled by a text that passes. Numbers pass with the game's own marks on them: an amount's suffix ("1.5k"), the
/// times sign ("x3"), and a short unit that is a term of its own ("5min"). So do names that no language translates: the
/// people of the names table, each language's own name, and the files and folders of the save.
class TermTexts
{
public:
    /// Reads the terms of the language that is current now.
    TermTexts();

    /// Whether a label's text could have come from the terms, and was given out by them as it stands. A text that only
    /// looks like a term's, such as a term's text with a number put after it in code, fails. Needs
    /// `Localization::Remember`.
    bool Explains(std::string_view shown);
    bool Gives(std::string_view text);
    /// Numbers and signs, with the game's own marks on the numbers.
    bool IsNumbers(std::string_view text) const;

private:
    bool Fills(std::string_view text, const std::vector<std::string>& pieces, size_t piece);

    std::set<std::string, std::less<>> wholes;
    /// The texts of terms with placeholders and words of their own, parted at the placeholders.
    std::vector<std::vector<std::string>> patterns;
    std::set<std::string, std::less<>> units;
    std::set<std::string, std::less<>> names;
    std::map<std::string, bool, std::less<>> judged;
};

/// The texts of the labels drawn now that no term gives, once each.
std::vector<std::string> TextsFromNoTerm(TermTexts& terms);

/// A label as it is drawn: its text and the rectangle round its lines, in world space.
struct ShownLabel
{
    std::string text;
    Rect block;
    /// The node that holds the label's node: a phrase is laid out under one.
    const void* holder = nullptr;
};

/// The labels of numbers and signs alone that sit straight beside a label of words on its line, so that the two read
/// as one phrase ("Day" "3"): each pair once, as a line to report. Such a phrase must be one term with a placeholder,
/// for a language may put the number first or inside. An amount with its suffix ("1.5k") counts as numbers.
std::vector<std::string> GluedPhrases(const std::vector<ShownLabel>& labels, const TermTexts& terms);

/// The labels drawn now.
std::vector<ShownLabel> ShownLabels();
