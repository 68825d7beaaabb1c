#pragma once
// The five knife-edge measurement series of the mirror tests (Globals.Series
// 1..5, zones 1..50) and the built-in example.

bool SerieHasData(int i);  // any zone radius of series i is not 0
void ClearSerie(int i);    // name, flag, description, zone radii and readings emptied
void ClearAllSeries();

// Mirror D1 200 mm, F1 1200 mm, E1 1, and two example series of five zones.
void LoadExampleMirrorSeries();
