#pragma once
// ShowSystemSummary: a new system summary window on the current design.
void ShowSystemSummary();
