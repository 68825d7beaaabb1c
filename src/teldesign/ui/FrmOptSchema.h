#pragma once
// The optical schema viewer: the prepared pictures of a telescope type (ray
// trace, nomenclature and, for the Cassegrain family, light shields) from
// the layout folder, dark or on white for printing, with print, copy, save,
// duplicate and lock.
#include <QMainWindow>
#include <QPointer>
#include <optional>
#include <string>

#include "teldesign/OptSchema.h"

class QAction;
class TPlotImage;

class TFrmOptSchema : public QMainWindow {
    Q_OBJECT
public:
    // TypeCode: the type whose pictures the window shows; none follows the
    // telescope type code chosen last (TelDsgType) at every view.
    TFrmOptSchema(std::optional<int> typeCode, QWidget* parent);
    ~TFrmOptSchema() override;

    TPlotImage* Image() const { return image_; }
    QAction* Item(const char* name) const;
    QAction* WindowMenuItem() const { return windowMenuItem_; }
    const std::string& FileName() const { return fileName_; }

    void ShowView(TSchemaView view);
    void MiBlackBkgrClick();
    void MiLockClick();
    void MiDuplicateClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int TypeCode() const;
    void FitToPicture();

    const std::optional<int> typeCode_;
    TPlotImage* image_ = nullptr;
    std::string fileName_;  // the picture chosen last
    QPointer<QAction> windowMenuItem_;
    bool shown_ = false;
    bool lightShieldsEnabled_ = false;  // as the first show found it
};

// ShowOptSchema: a new viewer, numbered and in the Window menu, on the
// ray-trace view. Owned by the main window, or by Owner: a modal dialog
// that opens it (input to it is blocked otherwise while the dialog runs),
// which hands it to the main window before it goes (HandOverSchemaViewers).
TFrmOptSchema* ShowOptSchema(std::optional<int> typeCode = std::nullopt, QWidget* owner = nullptr);
void HandOverSchemaViewers(QWidget& owner);
