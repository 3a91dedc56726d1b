// The whole of matka-client: reads the settings, opens the data folder and the log,
// starts the demo server when asked, and runs either the window or the driver.
#pragma once

namespace desktop {

// The process's exit code.
int RunClientProgram(int argc, char** argv);

}  // namespace desktop
