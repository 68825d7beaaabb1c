#pragma once
// Aligned controls of a macro's container (a form, panel or group box), as
// the controls library places them: top ones stacked down from the top,
// bottom ones up from the bottom, then left and right ones side by side,
// each group in the order the controls were made, and a client-aligned one
// in what is left. Controls without alignment keep their places.
class QWidget;

void ZorRealign(QWidget* container);
