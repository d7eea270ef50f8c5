/*
 * Game objects that append a short entry with their name to a vector the test owns, in the order
 * the engine calls them, so a whole run can be compared with one expected list.
 */
#pragma once
// Small object kinds that write what happens to them into a shared journal.
#include <string>
#include <vector>

#include "engine/core/PhysicsObject.h"
#include "engine/core/State.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Logged : public engine::GameObject {
 public:
  Logged(std::string name, Journal& journal, rt::Record params = rt::Record::object())
      : GameObject(std::move(name), std::move(params)), journal_(journal) {
    setUpdateCallEnabled(true);
  }
  void update(double) override { journal_.push_back("update " + name()); }

 protected:
  void addedToState() override { journal_.push_back("added " + name()); }
  void destroy() override {
    // Journalled before the base call, and worded by the kill mark alone: a marked object reads
    // "removed" whichever route destroys it.
    journal_.push_back(std::string(kill() ? "removed " : "torn down ") + name());
    GameObject::destroy();
  }

 private:
  // Held by reference: the vector must outlive the object, whose destroy() still writes to it.
  Journal& journal_;
};

class LoggedBody : public engine::PhysicsObject {
 public:
  LoggedBody(std::string name, Journal& journal, rt::Record params)
      : PhysicsObject(std::move(name), std::move(params)), journal_(journal) {}

 protected:
  void destroy() override {
    journal_.push_back(std::string(kill() ? "removed " : "torn down ") + name());
    PhysicsObject::destroy();
  }

 private:
  Journal& journal_;
};

}  // namespace enginetest
