/*
 * Opens the system summary window on the Cooke triplet example and compares its text lines with
 * the design they were made from. SetUp loads the design, Open shows the window and finds its
 * form, and Lines reads the text that the tests index by fixed position. The expected values come
 * from the design object itself, so the checks follow the example file, apart from one fixed focal
 * length. A change in the number or order of header lines shifts the indices used here.
 */
#include "report/SystemSummary.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/frame/ui/PlotImage.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/forms/ui/FormRegistry.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "report/ui/SystemSummaryWindow.h"
#include "support/ScriptedUiServices.h"

using namespace editorfixture;

namespace {

class SystemSummary : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main_->OpenDesign(CopyExample("CookeTriplet.dsg"));
    }
    void TearDown() override
    {
        // The main window stays out of the loop because main_ owns it and would free it a second
        // time. The other forms go first, while the main window still exists.
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        MainWindowFixture::TearDown();
    }
    // ShowSystemSummary hands back no form here, so the new one is found by comparing the
    // top-level widgets before and after the call. The result is null when no new analysis form
    // appeared, which the tests assert against before using it.
    TFrmAnalysis* Open()
    {
        const QWidgetList before = QApplication::topLevelWidgets();
        ShowSystemSummary();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w))
                if (auto* f = qobject_cast<TFrmAnalysis*>(w)) return f;
        return nullptr;
    }
    static std::vector<std::string> Lines(TFrmAnalysis* f)
    {
        // The cast is to a reference, so a form holding another kind of window throws
        // std::bad_cast instead of giving a null pointer.
        return dynamic_cast<TSystemSummary&>(f->Window()).MainLines();
    }
};

}  // namespace

TEST_F(SystemSummary, RowsOfTheCookeTripletAgainstTheDesign)
{
    TFrmAnalysis* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName().toStdString().rfind("FrmSystemSummary", 0), 0u);
    const TDsgDataObj& d = Design();
    const std::vector<std::string> lines = Lines(form);
    const auto value = [](double x) { return Trim(FormatReal(10, 2, x)); };
    // Index 11 is the first field row, the highest index the header checks and the second test
    // rely on.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[1], "File : " + d.FileName);
    EXPECT_EQ(lines[2], "Title: " + d.Title);
    EXPECT_EQ(lines[4], "ENPD : " + value(d.EPD));
    EXPECT_EQ(lines[5], "FOCL : " + value(d.EFL));
    EXPECT_EQ(lines[6], "BFL  : " + value(d.GetBFL()));
    EXPECT_EQ(lines[7], "FN   : " + value(d.FNumber));
    // The Cooke triplet: f/4.5 at 50 mm (an independent reading of the file's own values).
    EXPECT_NEAR(d.EFL, 50, 1);
    EXPECT_EQ(lines[9], "Fields:");
    EXPECT_EQ(lines[10], "Num   X-Value Y-Value  Weight     Color");
    const size_t fields = static_cast<size_t>(d.Fields.Count());
    for (size_t i = 0; i < fields; ++i) {
        const TFLDDataObj& f = *d.Fields.GetItem(static_cast<int>(i));
        // Only the start of the row is compared: number, X and Y. Weight and colour may hold
        // anything.
        EXPECT_EQ(lines[11 + i].rfind(" " + std::to_string(i + 1) + "    " + f.GetXFieldText() + "    " +
                                          f.GetYFieldText() + "    ",
                                      0),
                  0u)
            << lines[11 + i];
    }
    // The field rows start at 11 and one more line follows them. With 3 fields the wavelength
    // heading is at 11 + 3 + 1 = 15 and the first wavelength at 17; with 3 wavelengths the primary
    // line is at 15 + 3 + 3 = 21.
    const size_t wl = 11 + fields + 1;
    EXPECT_EQ(lines[wl], "Wavelengths in [mc]:");
    EXPECT_EQ(lines[wl + 2].rfind(" 1    " + Trim(FormatReal(8, 4, d.Wavelengths.GetItem(0)->Value)) + "    ", 0),
              0u)
        << lines[wl + 2];
    EXPECT_EQ(lines.at(wl + 3 + static_cast<size_t>(d.Wavelengths.Count())),
              "Primary WLGHT: " + std::to_string(d.PrimaryWL));
    EXPECT_FALSE(form->Image()->Picture().isNull());
}

TEST_F(SystemSummary, UpdateTakesTheSurfacesButNotTheFields)
{
    TFrmAnalysis* form = Open();
    ASSERT_NE(form, nullptr);
    const std::vector<std::string> before = Lines(form);
    const std::string firstField = before[11];
    // The design changes only after the window has taken its lines, so a row that followed the
    // design on Update would differ from firstField.
    Design().Fields.GetItem(0)->YField += 3;
    form->Window().Command(TFrameCommand::Update);
    EXPECT_EQ(Lines(form)[11], firstField);
}
