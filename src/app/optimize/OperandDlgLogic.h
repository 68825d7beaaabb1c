#pragma once
// The layout of the operand dialog by the operand's code: which optional
// panels show and what the six parameter labels read.
#include <array>
#include <cstdint>
#include <string>

// The optional panels, top to bottom.
enum TOperandPanel : int { opPrm12, opPrm34, opPrm56, opTargetWeight, opComment, OperandPanelCount };

struct TOperandLayout {
    std::array<bool, OperandPanelCount> Shown{};
    std::array<std::string, 6> Labels;  // empty: an empty label
    bool Prm1Enabled = true;            // "Unused" of the ray operands is disabled
};

TOperandLayout OperandLayout(uint8_t code);

// "Operand " + (Number + 1) + " Settings".
std::string OperandDlgCaption(int number);
