/*
 * Adds up still time; a change or input sets it to zero.
 */
#include "engine/core/FramePacer.hpp"

namespace engine {

void FramePacer::FrameDone(double seconds, bool changedScreen, bool hadInput) {
    stillFor_ = changedScreen || hadInput ? 0 : stillFor_ + seconds;
}

}  // namespace engine
