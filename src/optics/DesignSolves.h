#pragma once
// The solves of a design: pickups that copy (and scale) an item of an
// earlier surface, the automatic semi-diameter that follows the marginal
// ray, and the thickness set by position.
class TDsgDataObj;

// Applies every solve of every surface, surface after surface, so a later
// surface sees the values already set for earlier ones. A pickup acts only
// when its source is an earlier surface. Variable solves and the radius's
// F-number solve are the optimizer's and are not acted on here.
void ApplySolves(TDsgDataObj& design);
