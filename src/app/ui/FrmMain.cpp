#include "app/ui/FrmMain.h"

#include "core/Def.h"
#include "platform/Cp1252.h"

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("FrmMain");
    setWindowTitle(FromCp1252(ProductTitle));
    resize(800, 120);
}
