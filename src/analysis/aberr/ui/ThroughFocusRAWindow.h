#pragma once
// The entry routines of the through-focus ray aberrations' windows; they
// have no clipboard copy of their own.

// A new window on the current design.
void ShowTangRA();
void ShowSagRA();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& TangRAWindowKind();
const TAnalysisWindowKind& SagRAWindowKind();
