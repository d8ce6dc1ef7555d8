#pragma once

#include <QString>

#include <memory>

class Sections;

// A settings file held in memory: named sections of keys, read from and written to a UTF-8 file whose
// lines end with CR LF. Only CR LF ends a line; a CR or LF standing alone is part of the line.
class iniFile {
public:
    iniFile();
    iniFile(const iniFile&) = delete;
    iniFile& operator=(const iniFile&) = delete;

    std::shared_ptr<::Sections> Sections() const { return m_sections; }

    // The path last loaded or saved; empty at first.
    const QString& FileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // The whole file text composed from the sections: every section followed by an empty line.
    QString Text() const;
    // Parses the text into new sections. Never fails; the steps that fail are counted in ParsingErrors.
    void setText(const QString& text);

    // Reads the file (FileName when no name is given), a UTF-8 byte-order mark at its start skipped.
    // A failure raises IniError with the file error's number, the source "iniFile" and "Unable to
    // load file <name>: <reason>", and changes nothing; a name that is not a regular file (a folder,
    // a named pipe) is such a failure.
    void Load();
    void Load(const QString& fileName);
    // Writes Text exactly, replacing an existing file (FileName when no name is given). A failure raises
    // IniError with the file error's number, the source "iniFile" and "Unable to save file
    // <name>(<reason>)", and leaves FileName as it was.
    void Save();
    void Save(const QString& fileName);

    // First character opens, last character closes a section name when parsing; "[]" at first.
    const QString& SectionChars() const { return m_sectionChars; }
    void setSectionChars(const QString& sectionChars) { m_sectionChars = sectionChars; }
    // Any of these as the first character of a line makes it a remark line when parsing; ";" at first.
    const QString& RemarkChars() const { return m_remarkChars; }
    void setRemarkChars(const QString& remarkChars) { m_remarkChars = remarkChars; }

    // The number of failed steps during the last parse.
    int ParsingErrors() const { return m_parsingErrors; }

private:
    std::shared_ptr<::Sections> m_sections;
    QString m_fileName;
    QString m_sectionChars = QStringLiteral("[]");
    QString m_remarkChars = QStringLiteral(";");
    int m_parsingErrors = 0;
};
