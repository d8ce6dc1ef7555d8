#include "data/tools.h"

#include "data/sharedVars.h"
#include "platform/ports.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

// Keeps carried text apart from the key inside the scratch lists. It sorts below every character of
// an identifier, so an entry orders by its key first and by its carried text after that.
constexpr QChar kCarriedSeparator(0x1F);

// Cuts to maxLen characters (never through the middle of a surrogate pair).
void cutTo(QString& text, int maxLen) {
    if (maxLen <= 0 || maxLen >= text.size())
        return;
    qsizetype keep = maxLen;
    if (text.at(keep - 1).isHighSurrogate() && text.at(keep).isLowSurrogate())
        --keep;
    text.truncate(keep);
}

// Leading and trailing blanks removed (blanks only: tabs and line breaks stay).
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Where the body of an identifier or key ends: at its first "/" (the tail of a copied element
// runs from there to the end), else at its end.
qsizetype bodyEnd(QStringView id) {
    const qsizetype slash = id.indexOf(u'/');
    return slash < 0 ? id.size() : slash;
}

// Appends the key of paddedId in one pass over the identifier: every dot-separated part of the
// body left-filled with "0" to three characters (an empty part becomes 000), then the tail.
void appendPaddedKey(const QString& id, DottedVariant variant, QString& key) {
    QString withoutLetter;
    QStringView source = id;
    if (variant == DottedVariant::DatastoresWithoutLetter) {
        const qsizetype letter = id.indexOf(u'D', 0, Qt::CaseInsensitive);
        if (letter >= 0) {
            withoutLetter = id;
            withoutLetter.remove(letter, 1);
            source = withoutLetter;
        }
    }
    const qsizetype end = bodyEnd(source);
    const QStringView body = source.left(end);
    key.reserve(key.size() + source.size() + 8);
    qsizetype start = 0;
    for (;;) {
        qsizetype dot = body.indexOf(u'.', start);
        if (dot < 0)
            dot = end;
        for (qsizetype filled = dot - start; filled < 3; ++filled)
            key.append(u'0');
        key.append(body.mid(start, dot - start));
        if (dot == end)
            break;
        key.append(u'.');
        start = dot + 1;
    }
    key.append(source.mid(end));
}

// Appends the shown form of a key in one pass: the filling zeros of every part stripped as
// stripLeadingChar strips them, the tail as it was. The User Needs lists show every part as a plain
// number: there a part is stripped only when it is all digits, any other part stays as it is.
void appendShownId(QStringView key, DottedVariant variant, QString& shown) {
    const qsizetype end = bodyEnd(key);
    const QStringView body = key.left(end);
    shown.reserve(shown.size() + key.size());
    qsizetype start = 0;
    for (;;) {
        qsizetype dot = body.indexOf(u'.', start);
        if (dot < 0)
            dot = end;
        const QStringView part = body.mid(start, dot - start);
        qsizetype zeros = 0;
        while (zeros < part.size() && part.at(zeros) == u'0')
            ++zeros;
        if (variant == DottedVariant::UserNeeds && !allDigits(part))
            shown.append(part);
        else if (zeros == part.size())
            shown.append(u'0');
        else
            shown.append(part.mid(zeros));
        if (dot == end)
            break;
        shown.append(u'.');
        start = dot + 1;
    }
    shown.append(key.mid(end));
}

// The order of sortCollection, reached by the library's sort: items that neither precedes are the
// same text, so any correct sort gives the same list.
QStringList sortedByCharacterCode(const QStringList& list) {
    QStringList sorted = list;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Text cleaners

QString escapeForSQL(QString& text, int maxLen) {
    QString result = cleanForSQL(text, maxLen);
    result.replace(u'\'', QStringLiteral("''"));
    return result;
}

QString cleanForSQL(QString& text, int maxLen) {
    cutTo(text, maxLen);
    return trimBlanks(text);
}

QString cleanForSQL(const QString& text) {
    return trimBlanks(text);
}

QString escapeForCSV(const QString& text, int maxLen) {
    QString result = text;
    cutTo(result, maxLen);
    result.replace(u'"', QStringLiteral("\"\""));
    return result;
}

QString stripLeadingChar(const QString& text, QChar ch) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != ch)
            return text.mid(i);
    }
    return QString(ch);
}

// ---------------------------------------------------------------------------------------------
// Ordering

void swapIndexes(QList<int>& index, int a, int b) {
    std::swap(index[a], index[b]);
}

void siftDown(const QStringList& list, QList<int>& index, int a, int n) {
    while (a < n / 2) {
        int c = 2 * a + 1;
        if (2 * a + 2 < n && list.at(index.at(c)) < list.at(index.at(2 * a + 2)))
            c = 2 * a + 2;
        if (!(list.at(index.at(a)) < list.at(index.at(c))))
            return;
        swapIndexes(index, a, c);
        a = c;
    }
}

QStringList sortCollection(const QStringList& list) {
    int n = int(list.size());
    if (n == 0)
        return {};
    QList<int> index(n);
    for (int i = 0; i < n; ++i)
        index[i] = i;
    for (int a = n / 2 - 1; a >= 0; --a)
        siftDown(list, index, a, n);
    while (n > 1) {
        --n;
        swapIndexes(index, 0, n);
        siftDown(list, index, 0, n);
    }
    QStringList sorted;
    sorted.reserve(list.size());
    for (int i : index)
        sorted.append(list.at(i));
    return sorted;
}

void clearCollection(QStringList* list) {
    if (list)
        list->clear();
}

QString paddedId(const QString& id, DottedVariant variant) {
    QString key;
    appendPaddedKey(id, variant, key);
    return key;
}

QString unpaddedId(const QString& key, DottedVariant variant) {
    QString shown;
    appendShownId(key, variant, shown);
    return shown;
}

// The keys are built and read back in one pass each, and sorted by the library's sort: the
// identifiers of a whole architecture are ordered at every fill of a step.
QStringList sortByDottedID(const QStringList& ids, DottedVariant variant) {
    sharedVars::collUnsorted = QStringList();
    sharedVars::collUnsorted.reserve(ids.size());
    for (const QString& id : ids) {
        QString key;
        appendPaddedKey(id, variant, key);
        sharedVars::collUnsorted.append(std::move(key));
    }
    sharedVars::collSorted = sortedByCharacterCode(sharedVars::collUnsorted);
    QStringList shown;
    shown.reserve(sharedVars::collSorted.size());
    for (const QString& key : std::as_const(sharedVars::collSorted)) {
        QString item;
        appendShownId(key, variant, item);
        shown.append(std::move(item));
    }
    clearCollection(&sharedVars::collUnsorted);
    clearCollection(&sharedVars::collSorted);
    sharedVars::idParts.clear();
    return shown;
}

QList<DottedEntry> sortEntriesByDottedID(const QList<DottedEntry>& entries, DottedVariant variant) {
    sharedVars::collUnsorted = QStringList();
    sharedVars::collUnsorted.reserve(entries.size());
    for (const DottedEntry& entry : entries) {
        QString item;
        appendPaddedKey(entry.id, variant, item);
        item.reserve(item.size() + 1 + entry.carried.size());
        item.append(kCarriedSeparator);
        item.append(entry.carried);
        sharedVars::collUnsorted.append(std::move(item));
    }
    sharedVars::collSorted = sortedByCharacterCode(sharedVars::collUnsorted);
    QList<DottedEntry> shown;
    shown.reserve(sharedVars::collSorted.size());
    for (const QString& item : std::as_const(sharedVars::collSorted)) {
        const qsizetype at = item.indexOf(kCarriedSeparator);
        DottedEntry entry;
        appendShownId(QStringView(item).left(at), variant, entry.id);
        entry.carried = item.mid(at + 1);
        shown.append(std::move(entry));
    }
    clearCollection(&sharedVars::collUnsorted);
    clearCollection(&sharedVars::collSorted);
    sharedVars::idParts.clear();
    return shown;
}

QStringList sortByDottedID(const QList<DottedEntry>& entries, DottedVariant variant) {
    QStringList lines;
    for (const DottedEntry& entry : sortEntriesByDottedID(entries, variant))
        lines.append(entry.id + entry.carried);
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Window placement

FormPosition placeForm(int left, int top, FormSize screen) {
    if (left >= 1 || top >= 1)
        return {left, top};
    const double width = screen.width;
    const double height = screen.height;
    // The random amounts are cut to whole twips, so that they stay below their bounds.
    const double right = std::floor(ports::random().next() * width * 0.12);
    const double down = std::floor(ports::random().next() * width * 0.10);
    return {int(std::nearbyint(width * 0.03) + right), int(std::nearbyint(height * 0.03) + down)};
}

WizardGeometry sizeToMainForm(std::optional<FormSize> mainWindow, FormSize minimum, bool maximised) {
    WizardGeometry geometry;
    if (maximised) {
        geometry.keepSize = true;
        return geometry;
    }
    if (!mainWindow) {
        geometry.width = minimum.width;
        geometry.height = minimum.height;
        return geometry;
    }
    geometry.width = std::max(int(std::nearbyint(mainWindow->width * 0.7)), minimum.width);
    geometry.height = std::max(int(std::nearbyint(mainWindow->height * 0.7)), minimum.height);
    return geometry;
}

FormSize minimumSizeFor(const QString& windowName) {
    struct Entry {
        const char16_t* name;
        FormSize size;
    };
    static const Entry table[] = {
        {u"frmFassSelUN", {11925, 7200}},
        {u"frmFassSelectionFunctions", {11925, 7200}},
        {u"frmFassSelDataFlows", {11925, 7200}},
        {u"frmFassSelDataStores", {11925, 6500}},
        {u"frmFassAdditionDF", {11925, 7200}},
        {u"frmFassSelTerminsActors", {11925, 6500}},
        {u"frmFassOverviewErrors", {12525, 6315}},
        {u"frmPassOverviewSubSys", {11925, 7200}},
        {u"frmPassOvwAllocSubSys", {11925, 7200}},
        {u"frmPassOvwModules", {11925, 7200}},
        {u"frmOvwAllocModules", {11925, 7200}},
        {u"frmPassNamingPhysDF", {11925, 7200}},
        {u"frmPassAllocateDuplicates", {11550, 7485}},
        {u"frmOrgDefineOrganisations", {11925, 7200}},
        {u"frmOrgAllocToOrganisations", {11925, 7200}},
        {u"frmOrgNamingOrgDF", {11925, 7200}},
        {u"frmOrgAllocateDuplicates", {11550, 7485}},
    };
    for (const Entry& entry : table) {
        if (windowName == QStringView(entry.name))
            return entry.size;
    }
    return {11925, 7200};
}

} // namespace tools
