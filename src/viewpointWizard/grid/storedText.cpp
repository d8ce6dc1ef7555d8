/*
 * Decides whether a text fits its column and words the refusal when it does not. refusal() ties
 * the parts together: it looks for control characters first, then holds the length against the
 * declared size, so a text that fails both tests gets the control character message.
 */
#include "viewpointWizard/grid/storedText.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace storedText {

int characters(const QString& text) {
    // A character outside the basic plane takes two QChars, so text.size() would count it twice.
    return int(text.toUcs4().size());
}

int columnSize(const QString& table, const QString& field) {
    const std::optional<db::Field> column = sharedVars::database().fieldDef(table, field);
    // A column that is not text also gives 0, which refusal() takes as no limit.
    return column && column->type == db::dbText ? column->size : 0;
}

bool holdsControlCharacter(const QString& text, Lines lines) {
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            continue;
        if (lines == Lines::Several && (c == u'\n' || c == u'\r' || c == u'\t'))
            continue;
        return true;
    }
    return false;
}

QString controlCharacterMessage(const Column& column) {
    return QStringLiteral("The ") + column.what +
           (column.plural ? QStringLiteral(" hold") : QStringLiteral(" holds")) +
           QStringLiteral(" a control character (such as NUL or Escape), which cannot be stored: remove it "
                          "first");
}

QString tooLongMessage(const Column& column, int most) {
    return QStringLiteral("The ") + column.what +
           (column.plural ? QStringLiteral(" are") : QStringLiteral(" is")) +
           QStringLiteral(" too long .. max %1 characters").arg(most);
}

QString refusal(const Column& column, const QString& text, int added) {
    if (holdsControlCharacter(text, column.lines))
        return controlCharacterMessage(column);
    const int size = columnSize(column.table, column.field);
    // With size 60 and added 1, a text of 60 characters comes to 61 and is refused with "max 59
    // characters".
    if (size > 0 && characters(text) + added > size)
        return tooLongMessage(column, size - added);
    return {};
}

} // namespace storedText
