#include "reports/frmReportSaved.h"

#include "platform/look.h"
#include "platform/windowTwips.h"
#include "reports/frmRep.h"
#include "reports/reportSaved.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

frmReportSaved::frmReportSaved(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmReportSaved"));
    setWindowTitle(QStringLiteral("Report Saved"));
    setModal(true);
    // The program's look, as every other window has it: in the desktop's default font the buttons'
    // captions do not fit.
    setFont(look::arial(8.25));

    // A message, not an input: it can be selected and copied, but takes the focus only when clicked,
    // so that Enter and Escape reach the window and close it.
    m_messageBox = new QPlainTextEdit(this);
    m_messageBox->setObjectName(QStringLiteral("MessageBox"));
    m_messageBox->setReadOnly(true);
    m_messageBox->setFocusPolicy(Qt::ClickFocus);
    m_messageBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_messageBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_messageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_displayInExcel = new QPushButton(QStringLiteral("Display In Excel"), this);
    m_displayInExcel->setObjectName(QStringLiteral("DisplayInExcel"));
    m_displayInExcel->setAutoDefault(false);
    connect(m_displayInExcel, &QPushButton::clicked, this, [this] { DisplayInExcel_Click(); });

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setAutoDefault(false);
    // Enter closes the window wherever the focus is; Escape does so as a dialog's close box does.
    m_okButton->setDefault(true);
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });

    placeControls();
}

void frmReportSaved::placeControls() {
    const QSize client = reportSaved::clientSize();
    setFixedSize(twips::toPixels(this, client.width()), twips::toPixels(this, client.height()));
    const controlRects::ControlRects rects = reportSaved::controls();
    for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
        // A layout entry whose name matches no child is skipped, and a control without an entry
        // keeps its default geometry.
        if (auto* control = findChild<QWidget*>(it.key()))
            control->setGeometry(twips::toPixels(this, it.value()));
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The position counts from the primary screen's corner, not from the parent; without a screen
    // it counts from (0, 0).
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QPoint place = reportSaved::screenPosition();
    move(origin + QPoint(twips::toPixels(this, place.x()), twips::toPixels(this, place.y())));
}

void frmReportSaved::showEvent(QShowEvent* event) {
    m_messageBox->setPlainText(reportSaved::messageText(ReportFileName));
    QDialog::showEvent(event);
}

void frmReportSaved::DisplayInExcel_Click() {
    reportSaved::displayReport(ReportFileName);
}

void frmReportSaved::OKButton_Click() {
    accept();
}

void frmReportSaved::install() {
    frmRep::setReportSavedWindow([](const QString& reportFileName) {
        // Over the active window, so that it takes no place of its own in the task bar.
        frmReportSaved window(QApplication::activeWindow());
        window.ReportFileName = reportFileName;
        // The result is ignored, so OK and the close button have the same effect.
        window.exec();
    });
}
