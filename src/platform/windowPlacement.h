#pragma once

#include <QString>

#include <optional>

// Where the program's windows go, in twips: pure arithmetic, with the one random draw of a dialog's
// default place taken from the chance port.
namespace windowPlacement {

struct FormPosition {
    int left = 0;
    int top = 0;

    bool operator==(const FormPosition&) const = default;
};

struct FormSize {
    int width = 0;
    int height = 0;

    bool operator==(const FormSize&) const = default;
};

// Where a dialog goes: at (left, top) when either is 1 or more; otherwise at 3% of the screen's width
// and height from its left and top edges plus a random amount below 12% of the screen width to the
// right and below 10% of the screen width downwards (two draws of ports::random(), left first).
FormPosition placeForm(int left, int top, FormSize screen);

struct WizardGeometry {
    int top = 0;
    int left = 0;
    // A maximised window keeps its size: width and height are then not to be applied.
    bool keepSize = false;
    int width = 0;
    int height = 0;

    bool operator==(const WizardGeometry&) const = default;
};

// A wizard window at the top-left corner of the main window's client area, 70% of the main
// window's width and height (rounded half to even) but no smaller than its minimum; only the
// minimum when the main window is not there.
WizardGeometry sizeToMainForm(std::optional<FormSize> mainWindow, FormSize minimum, bool maximised);
// The minimum size of a wizard window by its name; 11925 x 7200 for a name not in the table.
FormSize minimumSizeFor(const QString& windowName);

} // namespace windowPlacement
