#pragma once

#include "viewpointWizard/duplicates/duplicateCopy.h"
#include "viewpointWizard/duplicates/duplicatesLayout.h"
#include "viewpointWizard/wizard/viewpointWizardWindow.h"

#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

// What a Duplicates step window is: its names and texts, the Viewpoint whose base it copies into, and
// the allocation step that it came from and to which its OK returns.
struct duplicatesDesign {
    QString windowName;
    QString caption;
    ViewpointKind kind = ViewpointKind::Physical;
    QString helpTopic;
    QString allocationWindow;
    // The base Functional Viewpoint of the current Viewpoint; empty when its row is missing.
    std::function<QString()> baseViewpoint;
};

// The Duplicates step of a Physical or Organisational Viewpoint: the base Functional Viewpoint's
// Functions and Data Stores, copies included, and the related Data Flows of the element last
// clicked. Add copies that element under the typed suffix; once the copy exists the suffix is fixed
// and Add copies the selected Data Flows for it. The active list (the one under which the suffix row
// stands), the element last clicked and the element just copied are kept as state of their own;
// every element and Data Flow is identified by its entry's data, never by the text shown.
class duplicatesWindow : public viewpointWizardWindow {
    Q_OBJECT
public:
    // Fills both element lists afresh, empties the related list, the suffix and the description,
    // disables Add and shows the window, the focus on the Functions list.
    void initForm();

protected:
    explicit duplicatesWindow(duplicatesDesign design);

    void buildControls() override;
    void layOut() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Element {
        duplicateCopy::ElementKind kind;
        QString id;
    };

    QListWidget* addList(const QString& name, const QString& labelName, const QString& caption);
    QListWidget* listOf(duplicateCopy::ElementKind kind) const;
    void fillElementList(duplicateCopy::ElementKind kind);
    void fillDataflows(const Element& element);
    void setActive(duplicatesLayout::Column column);
    void appendEntry(QListWidget* list, const QString& text, const QVariant& data);

    void onElementClicked(duplicateCopy::ElementKind kind, QListWidgetItem* item);
    void onDataflowClicked();
    void onAdd();
    void addElementCopy(const Element& element, const QString& suffix);
    void addDataflowCopies(const Element& element, const QString& suffix);
    // A refusal of the suffix; then the suffix box, when it can be typed in, takes the focus with its
    // text selected.
    void refuse(const QString& text);
    void onHelp();

    duplicatesDesign m_design;
    QString m_baseViewpointId;
    duplicatesLayout::Layout m_layout;
    duplicatesLayout::Column m_active = duplicatesLayout::Column::Functions;
    // The element whose entry was last clicked, while it can be copied.
    std::optional<Element> m_chosen;
    // The element whose copy the last Add made, until the next click on an element: the Data Flows
    // copied meanwhile are attached to that copy.
    std::optional<Element> m_copied;

    QListWidget* m_functionList = nullptr;
    QListWidget* m_datastoreList = nullptr;
    QListWidget* m_dataflowList = nullptr;
    QLineEdit* m_newSuffix = nullptr;
    QPushButton* m_newSuffixButton = nullptr;
    QPlainTextEdit* m_description = nullptr;
};
