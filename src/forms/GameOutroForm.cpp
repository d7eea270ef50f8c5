/*
 * Sends continue_btn to the main menu and ignores any other action value.
 */
#include "forms/GameOutroForm.h"

#include "tandril/ZuvoTandrilGameFramework.h"

namespace forms {

void GameOutroForm::formAction(const std::string& value) {
  if (value == "continue_btn") tandril::ZuvoTandrilGameFramework::instance().goToForm("main_menu");
}

}  // namespace forms
