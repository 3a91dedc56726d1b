/*
 * Passes a stop request to the loop by id; a default-constructed handle has no loop and does
 * nothing.
 */
#include "platform/runtime/frame_callback_handle.h"

#include "platform/runtime/frame_loop.h"

namespace platform {

FrameCallbackHandle::FrameCallbackHandle(FrameLoop* loop, std::uint64_t id)
    : loop_(loop), id_(id) {}

void FrameCallbackHandle::Stop() {
  if (loop_)
    loop_->StopFrameCallback(id_);
}

}  // namespace platform
