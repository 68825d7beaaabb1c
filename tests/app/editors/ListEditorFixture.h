#pragma once
// The fields or the wavelengths editor without its window on the shipped
// Cooke triplet: its table, its working copy and the selected rows.
#include <gtest/gtest.h>

#include "app/editors/EditorFixture.h"
#include "app/editors/EditorLists.h"

namespace editorfixture {

template <class Editor>
class ListEditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadExample(design, "CookeTriplet.dsg"));
        editor.InitColumns();
        editor.Selection = [this] { return selection; };
        editor.Start(design);
        editor.FillGrid();
        TestUi().Calls.clear();
    }

    std::string Cell(int column, int record) const { return GridValueText(view.Data().ReadCellValue(column, record)); }
    // Values near the expected ones (sums of steps are not exact).
    static void ExpectNear(const std::vector<double>& values, const std::vector<double>& expected)
    {
        ASSERT_EQ(values.size(), expected.size());
        for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-15) << i;
    }

    TDsgDataObj design;
    TGridView view;
    Editor editor{view};
    TListSelection selection;
};

}  // namespace editorfixture
