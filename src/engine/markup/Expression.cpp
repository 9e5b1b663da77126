/*
 * Replaces each `${...}` in a text by the value of its expression. The evaluator is a recursive
 * descent parser that computes while it reads, with one method per level from the loosest binding,
 * Choice, through Logic, Comparison, Sum and Product to Operand. All of them consume the same
 * `rest`, so every part of an expression must be read even when its value is not needed. Nothing
 * is skipped, and errors in an unused part still fail.
 */
#include "engine/markup/Expression.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace
{
/// Evaluates while it reads. Every value is a text; arithmetic reads its operands as numbers.
class Evaluator
{
public:
    Evaluator(std::string_view source, const Parameters& parameters, SourceLine where)
        : source(source), rest(source), parameters(parameters), where(where)
    {
    }

    std::string Evaluate()
    {
        std::string value = Choice();
        // Text left after a complete expression is an error: "1 2" stops at "2".
        if (!Trim(rest).empty())
            Fail(fmt::format("unexpected \"{}\"", Trim(rest)));
        return value;
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const
    {
        where.Fail(fmt::format("{} in ${{{}}}", problem, source));
    }

    // Adding 0.0 turns negative zero into plain zero, which would otherwise print as "-0" and
    // count as true. Ten digits hide binary rounding, so 0.1 + 0.2 gives "0.3"; longer numbers are
    // rounded.
    static std::string Text(double number) { return fmt::format("{:.10g}", number + 0.0); }
    static std::string Truth(bool value) { return value ? "true" : "false"; }

    double Number(const std::string& text) const
    {
        double number = 0;
        if (!ParseValue(text, number))
            Fail(fmt::format("\"{}\" is no number", text));
        return number;
    }

    bool Take(std::string_view token)
    {
        // Blanks before a token are dropped even when the token does not match, so the next
        // attempt starts at a visible character.
        rest = Trim(rest);
        if (!rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    std::string Before(std::string_view token)
    {
        std::string value = Choice();
        if (!Take(token))
            Fail(fmt::format("missing \"{}\"", token));
        return value;
    }

    std::string Choice()
    {
        std::string value = Logic();
        if (!Take("?"))
            return value;
        const std::string yes = Before(":");
        // Both branches are evaluated before one is chosen. The recursion lets choices chain: "a ?
        // 1 : b ? 2 : 3".
        const std::string no = Choice();
        return IsTrue(value) ? yes : no;
    }

    std::string Logic()
    {
        std::string left = Comparison();
        // Logic() stands on the left of && so that it is always called; short-circuiting past it
        // would leave the right side unread. "and" and "or" bind equally and group from the right,
        // so "a and b or c" means a and (b or c). The blank in the token keeps it from matching
        // the start of a longer word.
        if (Take("and "))
            return Truth(IsTrue(Logic()) && IsTrue(left));
        if (Take("or "))
            return Truth(IsTrue(Logic()) || IsTrue(left));
        return left;
    }

    std::string Comparison()
    {
        std::string left = Sum();
        // Equality compares texts: a parameter holding "1.0" is not equal to 1, but after adding 0
        // it is.
        if (Take("=="))
            return Truth(left == Sum());
        if (Take("!="))
            return Truth(left != Sum());
        // The two-character operators must be tried before "<" and ">", which would match their
        // first character and leave the "=" behind.
        if (Take("<="))
            return Truth(Number(left) <= Number(Sum()));
        if (Take(">="))
            return Truth(Number(left) >= Number(Sum()));
        if (Take("<"))
            return Truth(Number(left) < Number(Sum()));
        if (Take(">"))
            return Truth(Number(left) > Number(Sum()));
        return left;
    }

    std::string Sum()
    {
        // Looping groups from the left, so 7 - 2 - 1 is 4. A value with no operator after it is
        // passed on unchanged and need not be a number.
        for (std::string value = Product();;)
        {
            if (Take("+"))
                value = Text(Number(value) + Number(Product()));
            else if (Take("-"))
                value = Text(Number(value) - Number(Product()));
            else
                return value;
        }
    }

    std::string Product()
    {
        for (std::string value = Operand();;)
        {
            // Division is never whole-numbered: 7 / 2 gives 3.5. The remainder has the sign of the
            // left side, so -7 % 3 gives -1.
            if (Take("*"))
                value = Text(Number(value) * Number(Operand()));
            else if (Take("/"))
                value = Text(Number(value) / Number(Operand()));
            else if (Take("%"))
                value = Text(std::fmod(Number(value), Number(Operand())));
            else
                return value;
        }
    }

    std::string Operand()
    {
        if (Take("-"))
            return Text(-Number(Operand()));
        if (Take("("))
            return Before(")");
        // Matched with its bracket before words are read, or "floor" would be looked up as a
        // parameter.
        if (Take("floor("))
            return Text(std::floor(Number(Before(")"))));
        if (Take("'"))
        {
            const std::string_view text = TakeWhile([](char c) { return c != '\''; });
            if (!Take("'"))
                Fail("unclosed quote");
            return std::string(text);
        }

        const std::string_view word =
            TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        // Numbers are tried before parameters and rewritten in the usual form, so the literal 1.0
        // becomes "1".
        if (double number = 0; ParseValue(word, number))
            return Text(number);
        const auto found = parameters.find(word);
        if (found == parameters.end())
            Fail(fmt::format("unknown parameter \"{}\"", word));
        return found->second;
    }

    template <class Predicate>
    std::string_view TakeWhile(Predicate accept)
    {
        size_t length = 0;
        while (length < rest.size() && accept(rest[length]))
            ++length;
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(length);
        return taken;
    }

    std::string_view source;
    std::string_view rest;
    const Parameters& parameters;
    SourceLine where;
};
} // namespace

std::string Substitute(std::string_view text, const Parameters& parameters, SourceLine where)
{
    std::string result;
    for (size_t open; (open = text.find("${")) != text.npos;)
    {
        // The first "}" ends the expression, even one inside quotes.
        const size_t close = text.find('}', open);
        if (close == text.npos)
            where.Fail("unclosed ${");
        result += text.substr(0, open);
        // The value is appended to the result and not scanned again, so a "${" inside a
        // parameter's value stays as it is.
        result += Evaluator(text.substr(open + 2, close - open - 2), parameters, where).Evaluate();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool IsTrue(std::string_view value)
{
    // Compares text only, so "0.0" is true as a parameter, while a computed zero is written "0"
    // and is false.
    return !value.empty() && value != "0" && value != "false";
}
