#pragma once
// The bride's chosen look, kept as integer keys in the settings store so that one stage can draw
// what an earlier one chose.

// Puts every look key back to its starting value and clears the mehndi designs and the dress set.
// Writes in a fixed order and flushes the store after each of its two groups of keys.
void resetSavedLook();
