#pragma once

#include "engine/time/Routine.h"
#include "restaurant/floor/Position.h"

#include <string>
#include <vector>

class Shuttle;
class Skeleton;
class SortingGroup;
class Text;

/// Where one passenger of a shuttle gets off and on again. It is open while that passenger is out.
class PositionShuttle : public PositionNode
{
public:
    void Set(Shuttle* owner);
    /// Its passenger is ready to get off.
    void Active();
    /// Its passenger is back.
    void UnActive();

    void Bind(Binder& binder) override;

    Ref<::Position> PosCustomer;

private:
    Ref<Shuttle> shuttle;
};

/// Brings guests to the Moon: it lands, lets one off at each stop, and flies for more once all are back.
class Shuttle : public Component
{
public:
    void CheckRemove();

    void Bind(Binder& binder) override;

private:
    void OnWake() override;
    void OnStart() override;

    void Land();
    void Fly(const std::string& clip);
    void OnComplete(const std::string& clip);
    void ShowAboard(int count);
    Routine OpenStops();
    Routine ComeBack();

    Ref<Node> content;
    Ref<Skeleton> sa;
    /// The suffix of its clips' names.
    std::string direction = "L";
    std::vector<Ref<PositionShuttle>> positions;
    Ref<Text> txtNumber;
    Ref<SortingGroup> sorting;
    /// Its sorting order on the ground.
    int order = 0;
};
