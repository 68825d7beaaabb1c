/*
 * Sorts an operand code into one of three ranges, 0..1, 2..7 or 8..12, to pick panels and labels;
 * a code above 12 keeps the defaults, so no optional panel shows.
 */
#include "app/optimize/OperandDlgLogic.h"

TOperandLayout OperandLayout(uint8_t code)
{
    TOperandLayout l;
    if (code <= 1) {
        l.Shown[opComment] = true;
    } else if (code <= 7) {
        l.Shown = {true, true, true, true, true};
        l.Labels = {"Unused", "Wave", "Hx", "Hy", "Px", "Py"};
        l.Prm1Enabled = false;
    } else if (code <= 12) {
        l.Shown[opPrm12] = l.Shown[opTargetWeight] = l.Shown[opComment] = true;
        l.Labels[0] = "Surface";
        l.Labels[1] = "Wave";
    }
    return l;
}

std::string OperandDlgCaption(int number) { return "Operand " + std::to_string(number + 1) + " Settings"; }
