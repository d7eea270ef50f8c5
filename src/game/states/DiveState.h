#pragma once
// A diving bonus level: zero gravity, the camera held on the submarine, the
// object pools, the endless background, two item managers and the stars
// manager, a clock shown in the level screen's time field, and the score of the
// food eaten. When the clock runs out the submarine stops within one second and
// the level reports victory with its stars and score; it is never lost.
// GameQor's iniBonusLevel makes it.
#include <memory>
#include <string>

#include "engine/physics/Vec2.h"
#include "game/LevelKinds.h"
#include "game/Settings.h"
#include "game/diving/ItemsManager.h"
#include "game/states/BaseLevelState.h"
#include "runtime/display/TextField.h"

namespace game::food {
class BaseGoodFood;
}
namespace game::diving {
class CrazyFallPig;
class DiveHero;
class DivingUI;
class DynorPoolsCollection;
class FallBackground;
class StarsManager;
}  // namespace game::diving

namespace game::states {

class DiveState : public BaseLevelState, public DivingLevel {
 public:
  static constexpr const char* REGULAR = "regular";
  static constexpr const char* END = "end";
  static constexpr double REMOVE_DISTANCE = 968;
  static constexpr double FIRST_RAMP_SECONDS = 5;
  static constexpr double RAMP_SECONDS = 3;
  static constexpr double STOP_SECONDS = 1;

  static engine::physics::Vec2 heroInitPosition() { return {Settings::width / 2.0, Settings::height - 150.0}; }
  // The pooled classes, in pool order.
  static const std::vector<std::string>& pooledClasses();

  DiveState(rt::ContainerPtr container, int bonusLevelId, rt::TextFieldPtr timeField);
  ~DiveState() override;

  void initialize() override;
  void update(double dt) override;
  void destroy() override;

  const std::string& actionState() const { return _actionState; }
  // "end" starts the final slow-down (once).
  void actionState(const std::string& state);

  void eatGoodHandler(const std::shared_ptr<food::BaseGoodFood>& food);
  void touchCrazyPigHandler(const std::shared_ptr<diving::CrazyFallPig>& pig, int droppedPoints);

  int bonusLevelId() const { return _bonusLevelId; }
  const Settings::BonusLevel& record() const { return *_record; }
  double levelTime() const { return _levelTime; }
  int regionIndex() const { return _regionIndex; }
  int score() const { return _score; }
  // The bound of a region (0 to 2) as the layout met it, else the record's.
  double regionBound(int region) const;

  diving::DynorPoolsCollection& poolsCollection() { return *_poolsCollection; }
  diving::ItemsManager* linesIM() const { return _linesIM.get(); }
  diving::ItemsManager* figuresIM() const { return _figuresIM.get(); }
  diving::StarsManager* starsIM() const { return _starsIM.get(); }
  diving::DiveHero* diveHero() const { return _diveHero.get(); }
  diving::FallBackground* background() const { return _background.get(); }
  diving::DivingUI* divingUI() const { return _divingUI.get(); }

 private:
  void changeArea(int region);
  void levelComplete();

  int _bonusLevelId;
  const Settings::BonusLevel* _record;
  rt::TextFieldPtr _timeField;
  std::string _actionState = REGULAR;
  double _levelTime = 0;
  int _regionIndex = 0;
  int _score = 0;
  diving::ItemsManager::LevelsY _levelsY;
  std::unique_ptr<diving::DynorPoolsCollection> _poolsCollection;
  std::unique_ptr<diving::ItemsManager> _linesIM;
  std::unique_ptr<diving::ItemsManager> _figuresIM;
  std::unique_ptr<diving::StarsManager> _starsIM;
  std::shared_ptr<diving::DiveHero> _diveHero;
  std::shared_ptr<diving::FallBackground> _background;
  std::shared_ptr<diving::DivingUI> _divingUI;
  rt::SlotId _fallPigSlot = 0;
  rt::SlotId _crazyPigSlot = 0;
};

}  // namespace game::states
