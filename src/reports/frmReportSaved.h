#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QShowEvent;

// "Report Saved": the name of the report just written, with a button that opens it in the desktop's
// program for it. The caller sets ReportFileName and shows the window modally.
class frmReportSaved : public QDialog {
    Q_OBJECT

public:
    explicit frmReportSaved(QWidget* parent = nullptr);

    // The name exactly as the save dialog returned it.
    QString ReportFileName;

    // Makes this window the one that the report dispatch shows after a report was saved.
    static void install();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DisplayInExcel_Click();
    void OKButton_Click();
    void placeControls();

    QPlainTextEdit* m_messageBox = nullptr;
    QPushButton* m_displayInExcel = nullptr;
    QPushButton* m_okButton = nullptr;
};
