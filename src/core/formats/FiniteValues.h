#pragma once
// Design files hold finite numbers only. A reader refuses a value that is
// not finite (a text like "1e999", or a value that overflows on its way
// into the design, as the radius of a curvature of 1e-320 does): the item
// keeps 0 and the read log names it. A writer writes the finite values of a
// design that holds others (an editor or a computation may leave one): no
// file holds "+Inf" or "Nan", which no reader takes back.
#include <memory>
#include <string>
#include <vector>

class TDsgDataObj;

// Every value that is not finite becomes 0, with a line for the log
// ("Surface 3: the radius is not a finite number; 0 is used").
void RefuseNonFiniteValues(TDsgDataObj& design, std::vector<std::string>& log);

// The design itself when all its values are finite, else a copy in `copy`
// whose values that are not finite are 0 (a radius: flat; a thickness:
// infinite).
const TDsgDataObj& WithFiniteValues(const TDsgDataObj& design, std::unique_ptr<TDsgDataObj>& copy);
