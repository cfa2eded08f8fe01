#pragma once
// SIGINT and SIGTERM ask a simulator run to stop at the end of the frame under way, so that it
// leaves as a finished run does: log flushed, temporary folder removed.

// Installs the handlers; until then the signals keep their default action.
void catchStopSignals();
// The signal that asked to stop, or 0 while none has.
int stopSignal();
