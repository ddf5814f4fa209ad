#pragma once
// The application configuration: a bit mask that the host sets once at start-up and that
// libraries read to adapt their behaviour (0x40000: the GUI session recorder and player is on).
// All bits are clear until the host, or a test standing in for it, sets them. UI thread only.

namespace VI {

unsigned GetAppConfig();
void SetAppConfig(unsigned bits);

} // namespace VI
