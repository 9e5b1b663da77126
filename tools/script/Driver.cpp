#include "script/ScriptError.h"
