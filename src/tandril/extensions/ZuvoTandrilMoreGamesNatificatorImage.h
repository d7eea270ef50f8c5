#pragma once
// A badge with the number of news of the more-games list (new games plus a
// newer version of this application) beside a target button, hidden at 0. It
// is drawn again after every merge and every posting of notifications; the
// main menu shows one.
#include <memory>

#include "runtime/display/Image.h"

namespace tandril::extensions {

class ZuvoTandrilMoreGamesNatificatorImage : public rt::Image {
 public:
  // dx and dy are factors of the target's width and height.
  explicit ZuvoTandrilMoreGamesNatificatorImage(std::weak_ptr<rt::DisplayObject> target, double dx = 1, double dy = 0);

  // Draws the badge when the list is ready.
  void updateNotification();
  // Stops listening to the more-games module first.
  void removeFromParent(bool dispose = false);

 protected:
  void onDispose() override;

 private:
  void draw();
  void stopListening();

  std::weak_ptr<rt::DisplayObject> _target;
  double _nDx;
  double _nDy;
  rt::ListenerId _idNotifications = 0;
  rt::ListenerId _idInitialized = 0;
};

using MoreGamesBadgePtr = std::shared_ptr<ZuvoTandrilMoreGamesNatificatorImage>;

}  // namespace tandril::extensions
