#pragma once

// What the tests of the New, Open and Delete dialogs of both kinds read and do on the shared dialog
// frame: the entries of its list, a choice as the user makes it, the description and the base shown.
#include "mainWindowHost.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include <gtest/gtest.h>

namespace dialogsTest {

inline QStringList entries(QWidget* dialog) {
    QStringList texts;
    auto* box = mainWindowHost::control<QComboBox>(dialog, QStringLiteral("cmbSource"));
    for (int i = 0; box && i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// Picks the entry of exactly that text (letter case counts), as a click in the list does.
inline void choose(QWidget* dialog, const QString& text) {
    auto* box = mainWindowHost::control<QComboBox>(dialog, QStringLiteral("cmbSource"));
    ASSERT_NE(box, nullptr);
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// The description of the chosen entry.
inline QString description(QWidget* dialog) {
    return mainWindowHost::control<QPlainTextEdit>(dialog, QStringLiteral("txtDescr"))->toPlainText();
}

// "Based on ..." of the chosen entry.
inline QString basedOn(QWidget* dialog) {
    return mainWindowHost::control<QLabel>(dialog, QStringLiteral("AssociatedFVP"))->text();
}

} // namespace dialogsTest
