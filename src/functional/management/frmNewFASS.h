#pragma once

#include <QMdiSubWindow>

class QCloseEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The naming window of a new Functional Viewpoint: it checks the name and description, stores the
// Viewpoint and hands over to the User Needs step.
class frmNewFASS : public QMdiSubWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmNewFASS* instance();

    // Opens the window near the top-left corner, with the Viewpoint and database menus disabled.
    void initForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmNewFASS();
    void onOk();
    void onQuit();
    void limitDescription();

    QLineEdit* m_txtFassName = nullptr;
    QPlainTextEdit* m_txtFassDescr = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnExit = nullptr;
    bool m_handedOver = false;
};
