#pragma once
// The host's mouse capture and system cursor: a window captures the mouse while it drags; the
// cursor shown is a system cursor by its resource number (15 the wait cursor, 217 the rotation
// cursor of the host's resources; 0 the arrow). UI thread only.
class ApGraphWindow;

namespace vexlor {

void SetCapture(ApGraphWindow* window);
void ReleaseCapture();
ApGraphWindow* GetCapture();

// Where the system cursor stands (screen pixels).
void SetCursorPos(int x, int y);
int GetCursorX();
int GetCursorY();

// The cursor shown now; setting one answers the one shown before.
int GetCursor();
int SetCursor(int cursor);

} // namespace vexlor
