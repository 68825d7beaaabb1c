#pragma once
// A page control whose tabs wrap into further rows when one row cannot
// hold them, so every caption shows in full (Qt's tab bar scrolls instead).
#include <QString>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;

class TRowTabs : public QWidget {
    Q_OBJECT
public:
    explicit TRowTabs(QWidget* parent = nullptr);

    // A new page named PageName whose tab shows Caption (the tab button is
    // named "Tab" + PageName).
    QWidget* AddPage(const char* pageName, const QString& caption);

    int Count() const { return static_cast<int>(tabs_.size()); }
    QWidget* Page(int index) const;
    QAbstractButton* Tab(int index) const { return tabs_.at(static_cast<size_t>(index)); }
    int CurrentIndex() const;
    void SetCurrentIndex(int index);

signals:
    void CurrentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    std::vector<QAbstractButton*> tabs_;
    QButtonGroup* group_;
    QStackedWidget* stack_;
};
