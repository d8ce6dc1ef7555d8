#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

// The splash window: shown at start-up (Splash true: "Start" button and the do-not-show-again box) and
// as Help > About (Splash false: "Close" button, no box). A window of its own, not a child of the main
// window, kept above the other windows. Closing it remembers the box in the ShowSplash value.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // The open splash window, or a new one when none is open.
    static frmSplash* instance();
    // The open splash window, or nullptr.
    static frmSplash* existing();
    ~frmSplash() override;

    // Chooses the start-up form (true) or the About form (false); read when the window first shows.
    bool Splash = true;

    // Shows the window, preparing it on its first showing, and brings it to the front.
    void showForm();

    // The address that the URL label shows and opens: the help index page.
    static QString makerAddress();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmSplash();
    void buildControls();
    void load();
    void placeControl(QWidget* control);

    QLabel* m_picture = nullptr;
    QLabel* m_image = nullptr;
    QLabel* m_productName = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_funded = nullptr;
    QLabel* m_info = nullptr;
    QLabel* m_url = nullptr;
    QTextEdit* m_disclaimer = nullptr;
    QCheckBox* m_dontShow = nullptr;
    QPushButton* m_startButton = nullptr;
    bool m_loaded = false;
};
