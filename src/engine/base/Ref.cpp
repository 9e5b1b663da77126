/*
 * Ends the program with a message naming where an empty `Ref` was followed.
 */
#include "engine/base/Ref.h"

#include "platform/Errors.h"

#include <string>

void FollowedEmptyRef(const char* where)
{
    Fatal(std::string("followed an empty reference: ") + where);
}
