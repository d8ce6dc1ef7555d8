#pragma once

// The hourglass of a long action, and its end: the next window that shows restores the pointer
// completely, however many actions set it.
namespace busyCursor {

void show();
void restore();

} // namespace busyCursor
