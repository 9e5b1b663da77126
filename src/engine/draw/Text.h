#pragma once

#include "engine/draw/Graphic.h"

#include <memory>
#include <string>

struct TextLayout;

/// Where a block of text sits in its rectangle, as fractions from the bottom-left corner.
struct TextAlign
{
    Vec2 at{0.5f, 0.5f};
};

/// "centre", "left", "right", "top", "bottom", or a corner such as "top-left".
bool ParseValue(std::string_view text, TextAlign& value);

/// A label. `<color=#rrggbb>...</color>` colours a part of it. Lengths are in art pixels, also on the floor.
class Text : public Graphic
{
public:
    Text();
    ~Text() override;

    float fontSize = 40;
    /// The width of the rim round the letters.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far the rim is repeated below the letters.
    float shadow = 0;
    float lineSpacing = 1;
    TextAlign align;
    /// Breaks lines at the node's width.
    bool wrap = true;
    /// Gets smaller rather than leave the node's rectangle.
    bool shrink = true;

    /// What it shows, tags included.
    const std::string& GetText() const { return text; }
    /// Ends the following of a term.
    void SetText(std::string value);
    const std::string& Term() const { return term; }
    /// Shows the term's translation, now and after every change of language.
    void SetTerm(std::string value);
    /// Takes the look of an entry of styles.xml. False when there is none of that name.
    bool SetStyle(std::string_view name);
    /// The lines as they are drawn.
    const TextLayout& Layout() const;

    /// The rectangle round the lines, in the node's space.
    Rect Block(float pixelSize) const;
    Rect Bounds(float pixelSize) const override;
    Vec2 PreferredSize(float maxWidth = 0) const override;
    void Draw(Painter& painter) override;
    void Bind(Binder& binder) override;

private:
    struct Cache;

    /// Draws anew, in `block`.
    void Paint(Painter& painter, const Rect& block) const;

    void Show(std::string value);
    void Translate();
    const TextLayout& LayoutIn(float pixelSize) const;

    std::string text;
    std::string term;
    std::unique_ptr<Cache> cache;
};
