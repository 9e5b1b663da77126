/*
 * The last holder frees the cell, which may outlive its object.
 */
#include "engine/base/Object.h"

void Lifeline::Release()
{
    if (--cell->holders == 0)
        delete cell;
}

Object::Object()
{
    lifeline.cell = new Lifeline::Cell;
}

Object::~Object()
{
    CutLifeline();
}
