#pragma once

#include <QString>

// The one check of a text that a Physical or Organisational dialog is about to store: no control
// character (a NUL, an escape, ...), where a box of several lines allows only its line breaks and
// tabs, and no more characters than its column is declared to hold. SQLite keeps whatever it is
// given, so the declared sizes are read from the table definitions and held here.
namespace storedText {

enum class Lines { One, Several };

struct Column {
    QString table;
    QString field;
    // How the messages name the text ("name", "additional comments") and whether it is plural.
    QString what;
    bool plural = false;
    Lines lines = Lines::One;
};

// A refusal of the two texts of an edit dialog (a name and its location or comments): the message,
// empty when both can be stored, and whether the second text is the one to mend.
struct PairRefusal {
    QString text;
    bool second = false;
};

// Characters as the engine counts them (one outside the basic plane is one).
int characters(const QString& text);

// The declared size of a text column, 0 where the definition sets none (or there is no such column).
int columnSize(const QString& table, const QString& field);

// Whether the text holds a character of the control category that a box of those lines cannot hold.
bool holdsControlCharacter(const QString& text, Lines lines);

QString controlCharacterMessage(const Column& column);
// "The name is too long .. max 60 characters".
QString tooLongMessage(const Column& column, int most);

// Why the text cannot be stored in its column, or the empty text when it can. `added` is what the
// write appends to it (a trailing blank), which the message's limit leaves room for.
QString refusal(const Column& column, const QString& text, int added = 0);

} // namespace storedText
