/*
 * Copies the settings, the working record and some single values of Globals and ArraySys when
 * constructed, and assigns them all back in PutBack. The object must therefore be made before the
 * first change that is to be undone.
 */
#include "config/ConfigSnapshot.h"

#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"

TConfigSnapshot::TConfigSnapshot()
    : Config_(Cfg),
      Record_(SettingsRecs.Analysis.ConfigDlg),
      MaxHistoryFiles_(Globals.MaxHistoryFiles),
      DesignTitle_(Globals.DesignTitle),
      FirstSurface_(Globals.FirstSurface),
      LastSurface_(Globals.LastSurface),
      LightSourceMode_(Globals.LightSourceMode),
      FoucaultAnimVary_(Globals.FoucaultAnimVary),
      PrincipalRayAngle_(Globals.PrincipalRayAngle),
      GlobalBFL_(ArraySys.GlobalBFL)
{
}

void TConfigSnapshot::PutBack() const
{
    // The list mirrors the constructor's: a value added there needs its line here. The copies stay
    // intact, so PutBack can be repeated.
    Cfg = Config_;
    SettingsRecs.Analysis.ConfigDlg = Record_;
    Globals.MaxHistoryFiles = MaxHistoryFiles_;
    Globals.DesignTitle = DesignTitle_;
    Globals.FirstSurface = FirstSurface_;
    Globals.LastSurface = LastSurface_;
    Globals.LightSourceMode = LightSourceMode_;
    Globals.FoucaultAnimVary = FoucaultAnimVary_;
    Globals.PrincipalRayAngle = PrincipalRayAngle_;
    ArraySys.GlobalBFL = GlobalBFL_;
}
