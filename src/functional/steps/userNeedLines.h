#pragma once

#include "functional/steps/selectionStep.h"

#include <QList>
#include <QString>

// The User Needs that a Function serves, as the lines of the User Needs box: those chosen in the
// current Functional Viewpoint emphasised (bold and the second emphasis of textEmphasis.h).
namespace functional {

// One line per User Need, "identifier : description", ordered as User Needs are ordered.
QList<RichLine> userNeedsOfFunction(const QString& functionID);
// Whether the current Functional Viewpoint has chosen the User Need.
bool isUserNeedSelected(const QString& userNeedID);
// The description that qryUNInfo gives for the User Need; the empty text without a row.
QString getUserNeedDescription(const QString& userNeedID);

} // namespace functional
