/*
 * Fixes the rules for delivering events and signals: the order listeners run in, what happens when
 * the list changes during a dispatch, how an event climbs from child to parent, and how
 * shared-pointer handles add priority, a capture flag and weak ownership. Listeners append to a
 * captured list or counter, so the expectations read as a record of the calls made.
 */
#include "runtime/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Signal.h"

namespace {

// Gives the dispatcher a chain to climb: bubbleParent() names the next node, and a null parent
// ends the climb. The pointer does not own, so a parent must outlive any dispatch that may reach
// it.
struct Node : rt::EventDispatcher {
  Node* parent = nullptr;
  rt::EventDispatcher* bubbleParent() const override { return parent; }
};

TEST(EventDispatcher, ListenersRunInOrderAddedAndSeeData) {
  rt::EventDispatcher d;
  std::vector<std::string> calls;
  d.addEventListener("go", [&](rt::Event& e) { calls.push_back("a" + e.data["n"].dump()); });
  d.addEventListener("go", [&](rt::Event&) { calls.push_back("b"); });
  d.addEventListener("other", [&](rt::Event&) { calls.push_back("x"); });
  d.dispatchEventWith("go", false, {{"n", 7}});
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b"}));
}

TEST(EventDispatcher, RemovalDuringDispatchSkipsAndAddWaits) {
  rt::EventDispatcher d;
  std::vector<std::string> calls;
  // Declared ahead of the lambda that captures them by reference: second gets its id only after
  // the first listener is added, but before a dispatch reads it.
  rt::ListenerId second = 0, self = 0;
  self = d.addEventListener("go", [&](rt::Event&) {
    calls.push_back("first");
    d.removeEventListener("go", self);    // removes itself
    d.removeEventListener("go", second);  // removed before its turn: skipped
    // Joins the end of the list but first runs in the next dispatch, after third. The listener has
    // removed itself, so this line runs once and only one late listener exists.
    d.addEventListener("go", [&](rt::Event&) { calls.push_back("late"); });
  });
  second = d.addEventListener("go", [&](rt::Event&) { calls.push_back("second"); });
  d.addEventListener("go", [&](rt::Event&) { calls.push_back("third"); });
  d.dispatchEventWith("go");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  d.dispatchEventWith("go");
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST(EventDispatcher, NestedDispatchRunsInsideTheOuterOne) {
  rt::EventDispatcher d;
  std::vector<std::string> calls;
  d.addEventListener("outer", [&](rt::Event&) {
    calls.push_back("outer1");
    // Dispatch is synchronous: inner has finished before the next line runs, and the outer walk
    // then carries on with outer2.
    d.dispatchEventWith("inner");
    calls.push_back("outer1 end");
  });
  d.addEventListener("outer", [&](rt::Event&) { calls.push_back("outer2"); });
  d.addEventListener("inner", [&](rt::Event&) { calls.push_back("inner"); });
  d.dispatchEventWith("outer");
  EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer1 end", "outer2"}));
}

TEST(EventDispatcher, BubblesThroughParentsUnlessStopped) {
  Node root, mid, leaf;
  mid.parent = &root;
  leaf.parent = &mid;
  std::vector<std::string> calls;
  // A ? in the record means the event names the wrong node: target is checked where the event
  // starts, currentTarget where it has climbed to.
  leaf.addEventListener("tap", [&](rt::Event& e) { calls.push_back(e.target == &leaf ? "leaf" : "?"); });
  mid.addEventListener("tap", [&](rt::Event& e) { calls.push_back(e.currentTarget == &mid ? "mid" : "?"); });
  root.addEventListener("tap", [&](rt::Event&) { calls.push_back("root"); });
  leaf.dispatchEventWith("tap", true);
  EXPECT_EQ(calls, (std::vector<std::string>{"leaf", "mid", "root"}));

  calls.clear();
  leaf.dispatchEventWith("tap", false);
  EXPECT_EQ(calls, (std::vector<std::string>{"leaf"}));

  calls.clear();
  // This second listener on mid runs after the recording one, so mid still appears and only root
  // is cut off.
  mid.addEventListener("tap", [&](rt::Event& e) { e.stopPropagation(); });
  leaf.dispatchEventWith("tap", true);
  EXPECT_EQ(calls, (std::vector<std::string>{"leaf", "mid"}));
}

TEST(Signal, DispatchOrderOnceAndRemoveAll) {
  rt::Signal<int> s;
  std::vector<int> got;
  s.add([&](int v) { got.push_back(v); });
  // dispatch(1) gives 1 and then 10; dispatch(2) gives only 2, as this listener is gone after its
  // first call.
  s.addOnce([&](int v) { got.push_back(v * 10); });
  s.dispatch(1);
  s.dispatch(2);
  EXPECT_EQ(got, (std::vector<int>{1, 10, 2}));
  s.removeAll();
  s.dispatch(3);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, RemoveAllDuringDispatchStopsTheRest) {
  rt::Signal<> s;
  int later = 0;
  // Empties the list while it is being walked, so the second listener must not run in this
  // dispatch or in the next.
  s.add([&] { s.removeAll(); });
  s.add([&] { ++later; });
  s.dispatch();
  s.dispatch();
  EXPECT_EQ(later, 0);
}

TEST(EventDispatcher, HandlesRunByPriorityThenInOrderAdded) {
  rt::EventDispatcher d;
  std::vector<std::string> calls;
  // n is captured by copy because the parameter is gone once mk returns, while the handle lives
  // on.
  auto mk = [&](std::string n) { return std::make_shared<rt::Listener>([&calls, n](rt::Event&) { calls.push_back(n); }); };
  auto low = mk("low"), high = mk("high"), high2 = mk("high2"), plain = mk("plain");
  d.addEventListener("x", low, {false, -1, false});
  // The options are capture, priority and weak, in that order. Left empty, they place plain
  // between 5 and -1, where priority 0 belongs.
  d.addEventListener("x", plain, {});
  d.addEventListener("x", high, {false, 5, false});
  d.addEventListener("x", high2, {false, 5, false});
  d.addEventListener("x", high, {false, 9, false});  // already there: not added again
  d.dispatchEventWith("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"high", "high2", "plain", "low"}));
}

TEST(EventDispatcher, WeakHandlesGoWithTheirOwnerAndCaptureOnesAreKeptApart) {
  rt::EventDispatcher d;
  int weakCalls = 0, captureCalls = 0;
  auto weak = std::make_shared<rt::Listener>([&](rt::Event&) { ++weakCalls; });
  auto capture = std::make_shared<rt::Listener>([&](rt::Event&) { ++captureCalls; });
  // With the weak flag the dispatcher does not keep the listener alive, so the reset below
  // destroys it.
  d.addEventListener("x", weak, {false, 0, true});
  d.addEventListener("x", capture, {true, 0, false});
  d.dispatchEventWith("x");
  EXPECT_EQ(weakCalls, 1);
  weak.reset();
  d.dispatchEventWith("x");
  EXPECT_EQ(weakCalls, 1);
  EXPECT_EQ(captureCalls, 0);  // no capture phase here
  d.removeEventListener("x", capture, false);  // the wrong flag removes nothing
  EXPECT_TRUE(d.hasEventListener("x"));
  d.removeEventListener("x", capture, true);
  // False although weak was never removed by a call: an expired handle no longer counts as a
  // listener.
  EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(EventDispatcher, AHandleRemovedDuringADispatchIsSkippedEvenWhileItsOwnerHoldsIt) {
  rt::EventDispatcher d;
  int second = 0;
  auto b = std::make_shared<rt::Listener>([&](rt::Event&) { ++second; });
  auto a = std::make_shared<rt::Listener>([&](rt::Event&) { d.removeEventListener("x", b); });
  d.addEventListener("x", a, {});
  // b is weak, but the test still holds it, so a check for expiry alone would let it run; the
  // removal itself has to be noticed.
  d.addEventListener("x", b, {false, 0, true});
  d.dispatchEventWith("x");
  EXPECT_EQ(second, 0);
}

}  // namespace
