#pragma once
// Small trace models for the kernel tests, one wavelength slot.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "optics/trace/TraceKernel.h"

inline TTraceSurfaceInput FlatInput(double radius, double thickness, double index, uint8_t type = surfStandard)
{
    TTraceSurfaceInput s;
    s.SurfaceType = type;
    s.Radius = radius;
    s.Thickness = thickness;
    s.Nidx = {index};
    return s;
}

// Object surface (thickness 0, air), the given surfaces, an air image plane.
inline TTraceModel ModelOf(std::vector<TTraceSurfaceInput> surfaces)
{
    surfaces.insert(surfaces.begin(), FlatInput(0, 0, 1));
    surfaces.push_back(FlatInput(0, 0, surfaces.back().Nidx[0]));
    return MakeTraceModel(surfaces, 1);
}

inline TRayState RayAt(double x, double y, double X = 0, double Y = 0)
{
    return {x, y, 0, X, Y, std::sqrt(1 - X * X - Y * Y)};
}

struct TTracedRay {
    TKernelResult Result;
    std::vector<TRayState> States;
};

inline TTracedRay Trace(const TTraceModel& m, const TRayState& start, TPupilRef pupil = {})
{
    TTracedRay t;
    t.States.assign(static_cast<size_t>(m.Count()), TRayState{-99, -99, -99, -99, -99, -99});
    t.Result = TraceKernel(m, start, 0, pupil, t.States.data());
    return t;
}

// Bit for bit: both paths of the trace must give the same numbers.
inline void ExpectSameState(const TRayState& a, const TRayState& b)
{
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.Z, b.Z);
}
