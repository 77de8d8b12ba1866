/*
 * Picks a clip's frame from the elapsed time: at 24 frames a second, 0.5 seconds gives index 12.
 * An index past the last frame ends playback.
 */
#include "platform/video.h"

namespace aisle {

void VideoPlayer::SetClip(VideoClipPtr clip) {
  Stop();
  m_Clip = std::move(clip);
}

void VideoPlayer::Play() {
  m_Time = 0;
  m_Playing = true;
  ShowFrame();
}

void VideoPlayer::Update() {
  if (!m_Playing) return;
  m_Time += Time::Delta(Clock::Real);
  if (ShowFrame()) return;
  // Cleared before the event, so a listener can call `Play` again.
  m_Playing = false;
  onFinished(*this);
}

bool VideoPlayer::ShowFrame() {
  if (!m_Clip || m_Clip->framesPerSecond <= 0) return false;
  const auto index = static_cast<size_t>(m_Time * m_Clip->framesPerSecond);
  if (index >= m_Clip->frames.size()) return false;
  if (m_Frame != m_Clip->frames[index]) {
    m_Frame = m_Clip->frames[index];
    onFrameChanged(m_Frame);
  }
  return true;
}

}  // namespace aisle
