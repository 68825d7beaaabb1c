#pragma once
// The merit kind and pupil sampling choice on plain values, as the merit
// settings dialog and the optimization and tolerancing windows show it:
// the kind, the polar or rectangular sampling with its two pairs of spin
// edits, and the total of rays. A pattern in force that neither radio
// button names (hexapolar) stays as it is unless a button is chosen.
#include <string>

struct TMeritSampling {
    int ComboMFType = 0;  // MeritKindNames
    bool RbPolar = false, RbRect = false;
    int EdNzo = 0, EdTio = 0, EdXno = 0, EdYno = 0;
    std::string LbTotalRays;
    // Enabled states: RbRect (RbPolar always), the polar pair EdNzo and
    // EdTio and the rectangular pair EdXno and EdYno.
    bool RbRectEnabled = true, PolarPairEnabled = true, RectPairEnabled = false;

    // ComboMFTypeChange: the wavefront kinds sample polar only.
    void KindChanged();
    // RbPolarClick (true), RbRectClick (false).
    void SelectPolar(bool polar);
    // A spin edit lost the focus.
    void UpdateTotalRays();
    // The enabled states of the stored choice, and its total.
    void ShowStoredChoice();

private:
    void EnablePairs();
};

// "Total " + the rays of the merit's sampling + " rays": 360 / Tio x (Nzo +
// 1) rounded (ties to even) for the polar one, Xno x Yno for the other;
// empty when there is no count (an angle step below 1).
std::string MeritTotalRaysText(bool polar, int nzo, int tio, int xno, int yno);
