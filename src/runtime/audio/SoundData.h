#pragma once
// A decoded sound, shared by every sound of one class: its length and, when a
// device decoded it, the mixer's samples.
#include <memory>

struct Mix_Chunk;

namespace rt {

class SoundData {
 public:
  // Takes ownership of the chunk (may be null: the sound then plays silently).
  SoundData(double lengthMs, Mix_Chunk* chunk = nullptr);
  ~SoundData();
  SoundData(const SoundData&) = delete;
  SoundData& operator=(const SoundData&) = delete;

  static std::shared_ptr<SoundData> ofLength(double lengthMs) { return std::make_shared<SoundData>(lengthMs); }

  double lengthMs() const { return lengthMs_; }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  double lengthMs_;
  Mix_Chunk* chunk_;
};

}  // namespace rt
