#pragma once
// The finale's short music sting: a fanfare that greets the finished bride.
#include "tools/sound/synth.h"

namespace snd {

Wave finaleSting();

}  // namespace snd
