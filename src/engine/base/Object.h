#pragma once

#include <utility>

class Object;

/// Tells whether an `Object` still exists, without keeping it alive.
class Lifeline
{
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : cell(other.cell)
    {
        if (cell)
            ++cell->holders;
    }
    Lifeline(Lifeline&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept
    {
        std::swap(cell, other.cell);
        return *this;
    }
    ~Lifeline()
    {
        if (cell)
            Release();
    }

    bool IsAlive() const { return cell && cell->alive; }
    /// True when it was tied to an object, and that object is gone.
    bool IsCut() const { return cell && !cell->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;

    struct Cell
    {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    Cell* cell = nullptr;
};

/// The base of everything that can be the target of a `Ref` or the owner of a `Delegate` or a routine.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const Lifeline& GetLifeline() const { return lifeline; }

protected:
    /// Empties every reference to this object ahead of its deletion.
    void CutLifeline() { lifeline.cell->alive = false; }

private:
    Lifeline lifeline;
};
