#include "settings/iniFile.h"

#include "settings/IniError.h"
#include "settings/Key.h"
#include "settings/Keys.h"
#include "settings/Section.h"
#include "settings/Sections.h"
#include "settings/settingsText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString iniSource = QStringLiteral("iniFile");
const QByteArray utf8ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// Only blanks are trimmed; tabs and every other character stay.
QStringView withoutLeadingBlanks(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.sliced(start);
}

QStringView withoutTrailingBlanks(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.first(end);
}

QStringView withoutBlanks(QStringView text) {
    return withoutTrailingBlanks(withoutLeadingBlanks(text));
}

// One parse: each step that fails is counted and the next step runs, so that a damaged file still gives
// as much as can be read from it.
class Parser {
public:
    Parser(const QString& sectionChars, const QString& remarkChars)
        : m_sectionChars(sectionChars), m_remarkChars(remarkChars), m_sections(std::make_shared<Sections>()) {
    }

    void parse(const QString& text) {
        const QStringView all(text);
        qsizetype start = 0;
        while (true) {
            const qsizetype end = text.indexOf(settingsText::lineEnd, start);
            const QStringView line = withoutBlanks(all.sliced(start, (end < 0 ? text.size() : end) - start));
            if (!line.isEmpty())
                parseLine(line);
            if (end < 0)
                break;
            start = end + settingsText::lineEnd.size();
        }
        // a remark after the last header or key belongs to nothing and is dropped
    }

    std::shared_ptr<Sections> sections() const { return m_sections; }
    int failedSteps() const { return m_failedSteps; }

private:
    template <typename Step> void attempt(Step&& step) {
        try {
            step();
        } catch (const IniError&) {
            ++m_failedSteps;
        }
    }

    bool isHeader(QStringView line) const {
        return line.size() > 2 && !m_sectionChars.isEmpty() && line.front() == m_sectionChars.front() &&
               line.contains(m_sectionChars.back());
    }

    bool isRemark(QStringView line) const { return m_remarkChars.contains(line.front()); }

    void parseLine(QStringView line) {
        if (isHeader(line))
            parseHeader(line);
        else if (isRemark(line))
            appendToPendingRemark(line);
        else
            parseKey(line);
    }

    void appendToPendingRemark(QStringView line) {
        m_pendingRemark += line;
        m_pendingRemark += settingsText::lineEnd;
    }

    void parseHeader(QStringView line) {
        auto section = std::make_shared<Section>();
        const qsizetype close = line.indexOf(m_sectionChars.back());
        // With the same character opening and closing, the first occurrence is the opening one and
        // leaves no room for a name: that step fails.
        if (close == 0)
            ++m_failedSteps;
        else
            section->setName(line.sliced(1, close - 1).toString());
        section->setRemark(m_pendingRemark);
        if (close != line.size() - 1 && m_pendingRemark.isEmpty()) {
            const QStringView after = withoutLeadingBlanks(line.sliced(close + 1));
            if (!after.isEmpty() && m_remarkChars.contains(after.front())) {
                section->setRemark(after.toString());
                section->setInlineRemark(true);
            }
        }
        m_sections->AddExisting(section);
        m_lastSection = section;
        m_pendingRemark.clear();
    }

    void parseKey(QStringView line) {
        if (!m_lastSection) {
            m_lastSection = std::make_shared<Section>();
            m_sections->AddExisting(m_lastSection);
        }
        auto key = std::make_shared<Key>();
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0) {
            attempt([&] { key->setName(withoutTrailingBlanks(line.first(equals)).toString()); });
            key->setValue(withoutLeadingBlanks(line.sliced(equals + 1)).toString());
        } else {
            attempt([&] { key->setName(line.toString()); });
        }
        key->setRemark(m_pendingRemark);
        m_pendingRemark.clear();
        m_lastSection->Keys()->AddExisting(key);
    }

    const QString& m_sectionChars;
    const QString& m_remarkChars;
    std::shared_ptr<Sections> m_sections;
    std::shared_ptr<Section> m_lastSection;
    QString m_pendingRemark;
    int m_failedSteps = 0;
};

} // namespace

iniFile::iniFile() : m_sections(std::make_shared<::Sections>()) {}

QString iniFile::Text() const {
    QString text;
    for (const auto& section : *m_sections)
        text += section->GetText(true, true) + settingsText::lineEnd;
    return text;
}

void iniFile::setText(const QString& text) {
    Parser parser(m_sectionChars, m_remarkChars);
    parser.parse(text);
    m_sections = parser.sections();
    m_parsingErrors = parser.failedSteps();
}

void iniFile::Load() {
    Load(m_fileName);
}

void iniFile::Load(const QString& fileName) {
    const auto failure = [&](int number, const QString& reason) {
        return IniError(number, iniSource,
                        QStringLiteral("Unable to load file ") + fileName + QStringLiteral(": ") + reason);
    };
    // Only a regular file is read: opening a named pipe would wait for a writer for ever.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        throw failure(QFileDevice::OpenError, QStringLiteral("not a regular file"));
    QFile file(fileName);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        const IniError error = failure(file.error(), file.errorString());
        file.close();
        throw error;
    }
    file.close();
    // The byte-order mark that some editors put first is not part of the text.
    if (content.startsWith(utf8ByteOrderMark))
        content.remove(0, utf8ByteOrderMark.size());
    setText(settingsText::decodeFileBytes(content));
    m_fileName = fileName;
}

void iniFile::Save() {
    Save(m_fileName);
}

void iniFile::Save(const QString& fileName) {
    // Written beside the old file and put in its place at the end, so that a failed save leaves the
    // old settings intact; where that is impossible (a folder that cannot hold another file) the file
    // is written in place.
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    const QByteArray bytes = settingsText::encodeFileText(Text());
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        const int number =
            file.error() != QFileDevice::NoError ? int(file.error()) : int(QFileDevice::WriteError);
        const IniError failure(number, iniSource,
                               QStringLiteral("Unable to save file ") + fileName + QLatin1Char('(') +
                                   file.errorString() + QLatin1Char(')'));
        if (file.isOpen())
            file.cancelWriting(); // nothing of a half-written file is kept
        throw failure;
    }
    m_fileName = fileName;
}
