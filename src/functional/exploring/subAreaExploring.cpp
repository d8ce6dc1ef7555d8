/*
 * Supplies the exploring window with its texts, its Function lists and the places of its controls.
 * unassociatedFunctions() reads identifiers from the shared database, and distribute() splits such
 * a list without any database access. The layout part is plain arithmetic on rectangles keyed by
 * control name: designRects() gives the starting places and layOut() adjusts the ones that depend
 * on the window size. Both use the same formulas, so a changed margin or offset has to be changed
 * in both.
 */
#include "functional/exploring/subAreaExploring.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace subAreaExploring {

using namespace controlRects;

using sharedVars::database;

QString subtitle(const QString& idSubArea) {
    const QVariant name = database().scalar(
        QStringLiteral("SELECT name FROM FunctionalSubArea WHERE subAreaID = ?"), {idSubArea});
    // An invalid or null name becomes the empty text, so identifier 7 without a name gives:
    // Exploring Sub-Area 7 "".
    const QString text = name.isValid() && !name.isNull() ? name.toString() : QString();
    return QStringLiteral("Exploring Sub-Area ") + idSubArea + QStringLiteral(" \"") + text +
           QStringLiteral("\" ");
}

QStringList unassociatedFunctions(const QString& architectureSubsetID, const QString& idSubArea) {
    QStringList ids;
    db::Recordset rs =
        database().openQuery(QStringLiteral("qryUnAssociatedFunctions"),
                             db::NamedParams{{QStringLiteral("Architecture Subset ID"), architectureSubsetID},
                                             {QStringLiteral("Sub Area ID"), idSubArea}},
                             db::RecordsetType::Snapshot);
    while (!rs.eof()) {
        if (!rs.isNull(QStringLiteral("functionID")))
            ids.append(rs.text(QStringLiteral("functionID")).trimmed());
        // Stands outside the null check, because a skipped row must still advance the recordset or
        // the loop would not end.
        rs.moveNext();
    }
    rs.close();
    return ids;
}

Sides distribute(const QStringList& functionIDs, const QStringList& handedOverKeys,
                 const QStringList& selectedFunctions) {
    Sides sides;
    // The hand-over test comes first, so an identifier in both key lists lands on neither side.
    // With Functions A, B, C, handed-over key "a" and selected "B", A is left out, B is chosen and
    // C is offered; a selected "b" would leave B among the offered.
    for (const QString& id : functionIDs) {
        if (handedOverKeys.contains(id, Qt::CaseInsensitive))
            continue;
        if (selectedFunctions.contains(id, Qt::CaseSensitive))
            sides.chosen.append(id);
        else
            sides.offered.append(id);
    }
    return sides;
}

QString functionDescription(const QString& functionID) {
    // In SQL, joining with || gives null as soon as one part is null, so each column is replaced
    // by an empty text first. A Function named Plan without a description gives "Plan - ".
    const QVariant text = database().scalar(
        QStringLiteral("SELECT COALESCE(name, '') || ' - ' || COALESCE(description, '') AS descr "
                       "FROM Function WHERE functionID = ?"),
        {functionID});
    return text.isValid() ? text.toString() : QString();
}

QString textNoHelp() {
    return QStringLiteral("Help not currently available for this topic");
}

// For the design inner size of 6885 by 7290: w = (6885 - 240 - 200 - 1215) / 2 = 2615, h = 7290 -
// 350 - 4120 = 2820, column = 2835 and right = 4150. The 240 is two outer margins of 120, the 200
// two gaps of 100 beside the button column.
ControlRects designRects(int innerWidth, int innerHeight) {
    // The places that the resize rule does not set; the rule then sets the others for this size.
    const int w = roundHalfEven((innerWidth - 240 - 200 - buttonWidth) / 2.0);
    // The lists get the height that the rest leaves over. The lowest box ends at h + 3300 + 1050 =
    // h + 4350 and the inner height is h + 4470, so 120 stay free at the bottom.
    const int h = innerHeight - 350 - 4120;
    // Dividing by 2.0 keeps the half for the rounding: an inner width of 6886 gives 2835.5 and so
    // 2836.
    const int column = roundHalfEven((innerWidth - buttonWidth) / 2.0);
    const int right = innerWidth - 120 - w;
    ControlRects rects;
    rects.insert(QStringLiteral("lblSubTitle"), QRect(0, 0, innerWidth - 375, 300));
    rects.insert(QStringLiteral("cmdHelp"), QRect(innerWidth - 375, 0, 375, 300));
    rects.insert(QStringLiteral("Label1"), QRect(120, 420, 2400, 255));
    rects.insert(QStringLiteral("Label2"), QRect(right, 420, 2400, 255));
    rects.insert(QStringLiteral("lstOrig"), QRect(120, 720, w, h));
    rects.insert(QStringLiteral("lstDest"), QRect(right, 720, w, h));
    rects.insert(QStringLiteral("btnAdd"), QRect(column, 720, buttonWidth, buttonHeight));
    rects.insert(QStringLiteral("btnRemove"), QRect(column, 1150, buttonWidth, buttonHeight));
    rects.insert(QStringLiteral("btnOk"), QRect(column, h + 60, buttonWidth, buttonHeight));
    // The lists end at h + 720, so this row of buttons starts 180 below them.
    rects.insert(QStringLiteral("btnSelOrig"), QRect(120, h + 900, buttonWidth, buttonHeight));
    // Ends flush with the right edge of lstOrig, which is 120 + w.
    rects.insert(QStringLiteral("btnClrOrig"),
                 QRect(120 + w - buttonWidth, h + 900, buttonWidth, buttonHeight));
    rects.insert(QStringLiteral("btnSelectAll"), QRect(right, h + 900, buttonWidth, buttonHeight));
    rects.insert(QStringLiteral("btnClearSel"),
                 QRect(innerWidth - 120 - buttonWidth, h + 900, buttonWidth, buttonHeight));
    rects.insert(QStringLiteral("Label3"), QRect(120, h + 1380, 2400, 255));
    rects.insert(QStringLiteral("txtDescr"), QRect(120, h + 1740, innerWidth - 240, 1080));
    rects.insert(QStringLiteral("Label4"), QRect(120, h + 2940, 2400, 255));
    rects.insert(QStringLiteral("txtUserNeed"), QRect(120, h + 3300, innerWidth - 240, 1050));
    return rects;
}

ControlRects layOut(const ControlRects& current, int outerWidth, int outerHeight, int innerWidth,
                    int innerHeight) {
    ControlRects rects = current;
    // Each direction is tested on its own against the outer size: a window 8000 wide and 7000 high
    // gets new horizontal places and keeps its vertical ones.
    if (outerWidth >= designWidth) {
        // Both lists share any extra width equally: an inner width of 7885, 1000 above the design,
        // gives w = 3115, which is 500 more for each.
        const int w = roundHalfEven((innerWidth - 240 - 200 - buttonWidth) / 2.0);
        setWidth(rects, QStringLiteral("lstOrig"), w);
        setWidth(rects, QStringLiteral("lstDest"), w);
        setWidth(rects, QStringLiteral("txtDescr"), innerWidth - 240);
        setWidth(rects, QStringLiteral("txtUserNeed"), innerWidth - 240);
        const int right = innerWidth - 120 - w;
        for (const char* name : {"lstDest", "Label2", "btnSelectAll"})
            setLeft(rects, QString::fromLatin1(name), right);
        setLeft(rects, QStringLiteral("btnClearSel"), innerWidth - 120 - buttonWidth);
        const int column = roundHalfEven((innerWidth - buttonWidth) / 2.0);
        for (const char* name : {"btnAdd", "btnRemove", "btnOk"})
            setLeft(rects, QString::fromLatin1(name), column);
        setLeft(rects, QStringLiteral("btnClrOrig"), 120 + w - buttonWidth);
        // The subtitle runs across the top and "?" stays at the top right corner.
        const int helpWidth = widthOf(rects, QStringLiteral("cmdHelp"));
        setLeft(rects, QStringLiteral("cmdHelp"), innerWidth - helpWidth);
        setWidth(rects, QStringLiteral("lblSubTitle"), innerWidth - helpWidth);
    }
    if (outerHeight >= designHeight) {
        const int h = innerHeight - 350 - 4120;
        setHeight(rects, QStringLiteral("lstOrig"), h);
        setHeight(rects, QStringLiteral("lstDest"), h);
        for (const char* name : {"btnSelOrig", "btnClrOrig", "btnSelectAll", "btnClearSel"})
            setTop(rects, QString::fromLatin1(name), h + 900);
        setTop(rects, QStringLiteral("Label3"), h + 1380);
        setTop(rects, QStringLiteral("txtDescr"), h + 1740);
        setTop(rects, QStringLiteral("Label4"), h + 2940);
        setTop(rects, QStringLiteral("txtUserNeed"), h + 3300);
        // Of the three buttons in the middle column only this one follows the height; btnAdd and
        // btnRemove keep the tops they have in `current`.
        setTop(rects, QStringLiteral("btnOk"), h + 60);
    }
    return rects;
}

} // namespace subAreaExploring
