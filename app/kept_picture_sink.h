#pragma once
// Where a picture kept from the finale goes besides the game's album, which is the platform's
// business: the desktop game puts a copy in the user's pictures folder, the web page offers it as a
// download or to the share sheet. Without a sink (the simulator) the album alone has it.
#include <functional>
#include <string>

// `png` is a whole PNG file, the finale at the window's size.
using KeptPictureSink = std::function<void(const std::string& png)>;

void setKeptPictureSink(KeptPictureSink sink);
void offerKeptPicture(const std::string& png);
