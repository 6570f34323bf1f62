// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "frame_drawing.h"

#include <cstdint>

// Told what a ride computes, for a view beside the lesson that keeps the numbers: the
// six quantity numbers of every frame and the lesson time its time display reads, in
// tenths of a second, whether or not any box shows them. It only listens: nothing it
// does reaches the lesson's controls, and a ride without one computes the same.
class RideObserver {
  public:
    // A frame's numbers, after its time text is written and before it is drawn. The
    // one-second ride first tells the scene at rest, at 0 tenths.
    virtual void FrameComputed(std::int32_t tenths, const QuantityNumbers& numbers) = 0;
    // A press of a start button put the scene back into its rest pose.
    virtual void SceneReset() = 0;

  protected:
    ~RideObserver() = default;
};
