#pragma once
// The host's switch that holds back selection notices (the "selection changed" command message
// and the editors' selection events) while a command makes many selection changes that the
// user is not to follow one by one. Off at start. UI thread only.
bool IsLockSelectNotyfy();
void LockSelectNotyfy(bool lock);
