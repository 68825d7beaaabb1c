#pragma once
// The graph viewer: a curve given as "x#y" lines on the graph panel, with
// print and picture save of what the panel shows, the cursor position in
// the caption, duplicate and lock.
#include <QMainWindow>
#include <QPointer>
#include <string>

class QAction;
class QLineEdit;
class TXYGraphWidget;

class TFrmGraphViewer : public QMainWindow {
    Q_OBJECT
public:
    // A viewer captioned Caption (its plain caption) that plots Data once shown.
    TFrmGraphViewer(const std::string& caption, const std::string& data, QWidget* parent);
    ~TFrmGraphViewer() override;

    TXYGraphWidget* Graph() const { return graph_; }
    QAction* Item(const char* name) const;
    QAction* WindowMenuItem() const { return windowMenuItem_; }
    const QString& PlainCaption() const { return plainCaption_; }
    const QString& NumberedCaption() const { return numberedCaption_; }
    const std::string& Data() const { return data_; }

    void MiLockClick();
    void MiDuplicateClick();
    // The pointer moved over the panel: the caption with its position, or
    // the plain caption when "&Show Cursor X,Y" is off.
    void GraphMouseMoved();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const QString plainCaption_;
    QString numberedCaption_;
    const std::string data_;
    TXYGraphWidget* graph_ = nullptr;
    QLineEdit* edX_ = nullptr;
    QLineEdit* edY_ = nullptr;
    QPointer<QAction> windowMenuItem_;
    bool shown_ = false;
};

// ShowGraphViewer: a new viewer, numbered and in the Window menu, plotting Data.
TFrmGraphViewer* ShowGraphViewer(const std::string& caption, const std::string& data);
