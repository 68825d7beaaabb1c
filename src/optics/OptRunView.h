#pragma once
// What the optimization and tolerancing windows show while a run goes on.
// The runs hand their read-outs over by the windows' component names
// ("LbIterVal", "LbStatusVal", ...) with the texts already formatted, set
// the buttons, and ask for the design thumbnails after each optimization
// pass. Every member does nothing by default, so a caller without a window
// (a script, a test) passes a plain TOptRunView.
#include <cstdint>
#include <string>

class TDsgDataObj;

// Enabled states of a run window's buttons; Start is Optimize or Tolerance.
struct TRunButtons {
    bool Exit = true;
    bool Start = true;
    bool Terminate = false;
    bool Report = false;
};

inline constexpr uint32_t ReadoutBlue = 0xFF0000;  // 0x00BBGGRR
inline constexpr uint32_t ReadoutRed = 0x0000FF;

class TOptRunView {
public:
    virtual ~TOptRunView() = default;
    virtual void SetReadout(const std::string& /*name*/, const std::string& /*text*/) {}
    virtual void SetReadoutColor(const std::string& /*name*/, uint32_t /*color*/) {}
    virtual void SetButtons(const TRunButtons& /*buttons*/) {}
    // The design as the last pass left it (the window redraws its thumbnails).
    virtual void PassDone(TDsgDataObj& /*design*/) {}
};
