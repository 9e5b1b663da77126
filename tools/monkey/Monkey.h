#pragma once

class Driver;

/// Taps, drags, goes back, waits and relaunches at random. Throws a `ScriptError` when the game ends up in a state that
/// play must never reach.
void RunMonkey(Driver& game, int actions);
