// The message ports themselves: the silent one that answers where no window is shown, and the
// desktop's boxes with their titles.
#include "platform/ports.h"
#include "platform/qtPorts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using ports::Answer;
using ports::Buttons;
using ports::Icon;

// Nobody reads a question that no window shows: it is never answered Yes.
TEST(SilentMessages, answerEveryQuestionWithTheButtonThatChangesNothing) {
    const struct {
        Buttons buttons;
        Answer answer;
    } cases[] = {{Buttons::Ok, Answer::Ok},
                 {Buttons::OkCancel, Answer::Cancel},
                 {Buttons::YesNo, Answer::No},
                 {Buttons::YesNoCancel, Answer::Cancel},
                 {Buttons::RetryCancel, Answer::Cancel}};
    const std::shared_ptr<ports::MessagePort> silent = ports::silentMessages();
    for (const auto& c : cases)
        EXPECT_EQ(silent->show(QStringLiteral("Delete it?"), c.buttons, Icon::Question, QString()), c.answer)
            << int(c.buttons);
}

// Shows one box through the desktop port and closes it with its last button; the box's title.
QString titleShown(const QString& title) {
    QString shown;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->windowTitle();
            box->buttons().constLast()->click();
        }
    });
    timer.start();
    qtPorts::QtMessages().show(QStringLiteral("Are you sure?"), Buttons::YesNo, Icon::Question, title);
    return shown;
}

TEST(QtMessages, aBoxWithoutATitleOfItsOwnShowsTheProgramsName) {
    EXPECT_EQ(titleShown(QString()), QStringLiteral("TAVIK Selection Tool"));
    EXPECT_EQ(titleShown(QStringLiteral("Unexpected Problem")), QStringLiteral("Unexpected Problem"));
}

} // namespace
