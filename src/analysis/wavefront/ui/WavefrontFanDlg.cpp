/*
 * Wraps the wavefront fan logic in the shared fan dialog widget and runs it over the main form.
 */
#include "analysis/wavefront/ui/WavefrontFanDlg.h"

#include "analysis/frame/WindowDescriptor.h"
#include "app/forms/ui/FormRegistry.h"

// The base receives logic_ before it is constructed, so it may only bind the reference at that
// point.
TFrmFansWFDlg::TFrmFansWFDlg(const TDsgDataObj& design, QWidget* parent)
    : TFrmFanPairDlg("FrmFansWFDlg", WindowDescriptorOf("TFrmFansWF").DialogCaption.c_str(), logic_, false, parent),
      logic_(design)
{
}

bool ExecuteFansWFDlg(TDsgDataObj& design)
{
    TFrmFansWFDlg dialog(design, FindMainForm());
    return dialog.Execute(&design);
}
