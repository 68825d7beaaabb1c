#pragma once
// Refractive index of a model glass given by its d-line index, Abbe number
// and partial-dispersion deviation.
//
// The glass follows a Hartmann dispersion n = B + K / (l - l0) (l in nm),
// the curve of dispersion formula 10, fixed by three conditions: n = Nd at
// the d line, nF - nC = (Nd - 1) / Vd, and a relative partial dispersion
// Pg,F = (ng - nF) / (nF - nC) on the normal line 0.6438 - 0.001682 Vd
// shifted by dPgF. So Nd, Vd and dPgF mean what they mean for a catalog
// glass. A Vd of 0 carries no dispersion: the index is Nd everywhere.
double ModelGlassIndex(double Nd, double Vd, double dPgF, double L);
