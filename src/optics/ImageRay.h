#pragma once
// A ray where it leaves the image surface: what the spot, OPD and merit
// computations read of a traced ray, whether TraceRealRay left it in the
// design's records or the trace kernel in its buffer.
class TDsgDataObj;

struct TImageRay {
    double X = 0, Y = 0;            // image point (relative to the image surface's vertex)
    double Cx = 0, Cy = 0, Cz = 1;  // direction cosines after the image surface
    bool Vignetted = false;
};

// What the last trace left in the design's image record (nothing for a
// design without surfaces), not vignetted.
TImageRay ImageRecordOf(const TDsgDataObj& design);
