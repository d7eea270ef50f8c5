#pragma once
// The state of one particle; systems keep them in storage reused for ever.

namespace rt {

struct Particle {
  double x = 0, y = 0;
  double startX = 0, startY = 0;
  double velocityX = 0, velocityY = 0;
  double radialAcceleration = 0, tangentialAcceleration = 0;
  double emitRadius = 0, emitRadiusDelta = 0;
  double emitRotation = 0, emitRotationDelta = 0;
  double rotation = 0, rotationDelta = 0;
  double size = 0, sizeDelta = 0;
  double red = 0, green = 0, blue = 0, alpha = 0;
  double redDelta = 0, greenDelta = 0, blueDelta = 0, alphaDelta = 0;
  double currentTime = 0, totalTime = 0;
};

}  // namespace rt
