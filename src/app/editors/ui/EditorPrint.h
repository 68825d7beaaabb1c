#pragma once
// The print button of the editors' side bars: nothing without rows; the
// left button prints the table with the print dialog, the right one pops
// up the table's print menu at the button. The pages carry the date and
// time, the product line and the design's file name in brackets.
#include <string>

class QWidget;
class TxpGrid;

void EditorPrintButton(TxpGrid& grid, QWidget* button, bool rightButton, const std::string& fileName);
