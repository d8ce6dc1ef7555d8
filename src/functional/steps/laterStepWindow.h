#pragma once

class QWidget;

// What the windows of the later selection steps set on the controls that the shared step window
// built for them.
namespace laterStepWindow {

// The sides of these steps hold up to tens of thousands of one-line entries: every row has the
// same height, so the views lay them out without measuring each row.
void useUniformRows(QWidget* client);

} // namespace laterStepWindow
