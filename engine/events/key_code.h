#pragma once
// Keys the game can tell apart. Back is the device's back key; desktop Escape and Backspace map to it.
namespace eng {

enum class KeyCode {
    Unknown = 0,
    Back = 6,
    Menu,
    Space,
    Enter,
    Other,  // any other key; its platform code travels beside it
};

}  // namespace eng
