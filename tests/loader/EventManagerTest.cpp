#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "hst/Control.h"
#include "hst/EventArgs.h"
#include "hst/HostEventHook.h"
#include "hst/Message.h"
#include "ldr/EventManager.h"
#include "ldr/HostEventForwarder.h"

namespace {

using ldr::EventManager;

// What one subscriber saw: the event's name and the addresses of its sender and arguments.
struct Call {
  std::string event;
  const void* sender;
  const void* args;
};

struct Recorder {
  std::vector<Call> calls;
};

// One event of the hub: subscribe a recorder (a token back), unsubscribe, and raise with the given
// sender (ignored by events without one); the raise gives the addresses it passed.
struct EventRow {
  const char* name;
  std::function<int(Recorder&)> subscribe;
  std::function<void(int)> unsubscribe;
  std::function<const void*(hst::Control&)> raise;
  bool has_sender;
  // For the host's form events: the same raise through the host's event hook (empty for the others).
  std::function<const void*(hst::HostEventHook&, hst::Control&)> forward;
};

// Arguments kept alive for the addresses that the subscribers record.
template <class Args>
Args& Keep(Args&& args) {
  static thread_local std::vector<std::shared_ptr<Args>> s_kept;
  s_kept.push_back(std::make_shared<Args>(std::move(args)));
  return *s_kept.back();
}

template <class Args, class Ev, class Raiser, class Hook = std::nullptr_t>
EventRow SenderRow(const char* name, Ev EventManager::*ev, Raiser raiser, std::function<Args()> make,
                   Hook hook = nullptr) {
  EventRow row;
  row.name = name;
  row.has_sender = true;
  row.subscribe = [name, ev](Recorder& r) {
    return (EventManager::Instance().*ev).Add([&r, name](auto& sender, Args& e) {
      r.calls.push_back(Call{name, static_cast<const hst::Component*>(&sender), &e});
    });
  };
  row.unsubscribe = [ev](int token) { (EventManager::Instance().*ev).Remove(token); };
  row.raise = [raiser, make](hst::Control& sender) -> const void* {
    Args& e = Keep(make());
    (EventManager::Instance().*raiser)(sender, e);
    return &e;
  };
  if constexpr (!std::is_same<Hook, std::nullptr_t>::value) {
    row.forward = [hook, make](hst::HostEventHook& h, hst::Control& sender) -> const void* {
      Args& e = Keep(make());
      (h.*hook)(sender, e);
      return &e;
    };
  }
  return row;
}

template <class Ev, class Raise>
EventRow PlainRow(const char* name, Ev EventManager::*ev, Raise raise) {
  EventRow row;
  row.name = name;
  row.has_sender = false;
  row.subscribe = [name, ev](Recorder& r) {
    return (EventManager::Instance().*ev).Add([&r, name](auto&&...) {
      r.calls.push_back(Call{name, nullptr, nullptr});
      return false;
    });
  };
  row.unsubscribe = [ev](int token) { (EventManager::Instance().*ev).Remove(token); };
  row.raise = [raise](hst::Control&) -> const void* {
    raise(EventManager::Instance());
    return nullptr;
  };
  return row;
}

// Arguments of each type to raise with.
template <class T>
T Sample() {
  return T();
}
template <>
hst::FormClosingEventArgs Sample() {
  return hst::FormClosingEventArgs(hst::CloseReason::UserClosing);
}
template <>
hst::ScrollEventArgs Sample() {
  return hst::ScrollEventArgs(hst::ScrollEventType::SmallIncrement, 1, 2,
                              hst::ScrollOrientation::VerticalScroll);
}
template <>
hst::PaintEventArgs Sample() {
  return hst::PaintEventArgs(hst::Rectangle(0, 0, 5, 5));
}
template <>
hst::MouseEventArgs Sample() {
  return hst::MouseEventArgs(hst::MouseButtons::Left, 1, 3, 4, 0);
}
template <>
hst::DragEventArgs Sample() {
  return hst::DragEventArgs(hst::DataObject("part"), 1, 2, 1, 0);
}
template <>
hst::KeyEventArgs Sample() {
  return hst::KeyEventArgs(hst::Keys_Delete);
}

// The hub's own events: with a sender and arguments, ...
EventRow HubRow(const char* name, ldr::Event<void(hst::Component&, hst::EventArgs&)> EventManager::*ev,
                void (EventManager::*raiser)(hst::Component&, hst::EventArgs&)) {
  return SenderRow<hst::EventArgs>(name, ev, raiser, &Sample<hst::EventArgs>);
}

// ... the main window's message, whose address reaches the subscriber (the hook passes the main form
// too), ...
EventRow HubRow(const char* name, ldr::Event<void(hst::Message&)> EventManager::*ev,
                void (EventManager::*raiser)(hst::Message&)) {
  EventRow row;
  row.name = name;
  row.has_sender = false;
  row.subscribe = [name, ev](Recorder& r) {
    return (EventManager::Instance().*ev).Add([&r, name](hst::Message& m) {
      r.calls.push_back(Call{name, nullptr, &m});
    });
  };
  row.unsubscribe = [ev](int token) { (EventManager::Instance().*ev).Remove(token); };
  row.raise = [raiser](hst::Control&) -> const void* {
    hst::Message& m = Keep(hst::Message());
    (EventManager::Instance().*raiser)(m);
    return &m;
  };
  row.forward = [](hst::HostEventHook& h, hst::Control& sender) -> const void* {
    hst::Message& m = Keep(hst::Message());
    h.MainWndProc(sender, m);
    return &m;
  };
  return row;
}

// ... and the others, raised with sample values.
template <class Ev, class R, class... P>
EventRow HubRow(const char* name, Ev EventManager::*ev, R (EventManager::*raiser)(P...)) {
  return PlainRow(name, ev, [raiser](EventManager& m) {
    std::tuple<std::decay_t<P>...> values{Sample<std::decay_t<P>>()...};
    std::apply([&](auto&... v) { (m.*raiser)(v...); }, values);
  });
}

// Every event of the hub, in its order.
std::vector<EventRow> Rows() {
  std::vector<EventRow> rows;
#define LDR_FORM_ROW(Name, Sender, Args)                                                   \
  rows.push_back(SenderRow<hst::Args>(#Name, &EventManager::On##Name, &EventManager::Name, \
                                      &Sample<hst::Args>, &hst::HostEventHook::Name));
#define LDR_HUB_ROW(Ev, Raiser, Delegate, Params, Args) \
  rows.push_back(HubRow(#Raiser, &EventManager::Ev, &EventManager::Raiser));
  HST_FORM_EVENTS(LDR_FORM_ROW)
  LDR_HUB_EVENTS(LDR_HUB_ROW)
#undef LDR_FORM_ROW
#undef LDR_HUB_ROW
  return rows;
}

TEST(EventHubTest, EachRaiserReachesItsOwnSubscribersWithSenderAndArgumentsUnchanged) {
  std::vector<EventRow> rows = Rows();
  ASSERT_EQ(33u, rows.size());
  boost::shared_ptr<hst::Control> sender = hst::Control::New();
  std::vector<Recorder> recorders(rows.size());
  std::vector<int> tokens;
  for (std::size_t i = 0; i < rows.size(); ++i)
    tokens.push_back(rows[i].subscribe(recorders[i]));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    for (Recorder& r : recorders)
      r.calls.clear();
    const void* args = rows[i].raise(*sender);
    for (std::size_t j = 0; j < rows.size(); ++j)
      EXPECT_EQ(i == j ? 1u : 0u, recorders[j].calls.size()) << "subscriber of " << rows[j].name;
    ASSERT_EQ(1u, recorders[i].calls.size());
    EXPECT_EQ(std::string(rows[i].name), recorders[i].calls[0].event);
    if (rows[i].has_sender) {
      EXPECT_EQ(static_cast<const void*>(static_cast<hst::Component*>(sender.get())),
                recorders[i].calls[0].sender);
    }
    EXPECT_EQ(args, recorders[i].calls[0].args);
  }
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i].unsubscribe(tokens[i]);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    recorders[i].calls.clear();
    rows[i].raise(*sender);
    EXPECT_TRUE(recorders[i].calls.empty()) << rows[i].name << " after unsubscribing";
  }
}

TEST(HostEventForwarderTest, TheHostsFormEventsReachTheirOwnHubEvents) {
  std::vector<EventRow> rows = Rows();
  hst::SetHostEventHook(ldr::HostEventForwarder::New());
  boost::shared_ptr<hst::HostEventHook> hook = hst::GetHostEventHook();
  boost::shared_ptr<hst::Control> sender = hst::Control::New();
  std::vector<Recorder> recorders(rows.size());
  std::vector<int> tokens;
  for (std::size_t i = 0; i < rows.size(); ++i)
    tokens.push_back(rows[i].subscribe(recorders[i]));
  int forwarded = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].forward)
      continue;
    SCOPED_TRACE(rows[i].name);
    ++forwarded;
    for (Recorder& r : recorders)
      r.calls.clear();
    const void* args = rows[i].forward(*hook, *sender);
    for (std::size_t j = 0; j < rows.size(); ++j)
      EXPECT_EQ(i == j ? 1u : 0u, recorders[j].calls.size()) << "subscriber of " << rows[j].name;
    ASSERT_EQ(1u, recorders[i].calls.size());
    if (rows[i].has_sender) {
      EXPECT_EQ(static_cast<const void*>(static_cast<hst::Component*>(sender.get())),
                recorders[i].calls[0].sender);
    }
    EXPECT_EQ(args, recorders[i].calls[0].args);
  }
  EXPECT_EQ(21, forwarded);
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i].unsubscribe(tokens[i]);
  hst::SetHostEventHook(boost::shared_ptr<hst::HostEventHook>());
}

TEST(EventHubTest, RaisesWithoutSubscribersDoNothingAndQueriesAnswerFalse) {
  EventManager& m = EventManager::Instance();
  boost::shared_ptr<hst::Control> sender = hst::Control::New();
  for (const EventRow& row : Rows())
    row.raise(*sender);
  EXPECT_FALSE(m.GetInquireStartupSetting());
  EXPECT_FALSE(m.GetAutoOpenParamWnd());
  EXPECT_FALSE(m.CheckModified());
}

TEST(EventHubTest, AQueryAnswersWithItsLastSubscribersResult) {
  EventManager& m = EventManager::Instance();
  struct Query {
    const char* name;
    ldr::Event<bool()>& ev;
    bool (EventManager::*raise)();
  } queries[] = {{"GetInquireStartupSetting", m.OnGetInquireStartup, &EventManager::GetInquireStartupSetting},
                 {"GetAutoOpenParamWnd", m.OnGetAutoOpenParamWnd, &EventManager::GetAutoOpenParamWnd},
                 {"CheckModified", m.OnCheckModified, &EventManager::CheckModified}};
  for (Query& q : queries) {
    SCOPED_TRACE(q.name);
    int first_calls = 0;
    const int a = q.ev.Add([&first_calls] {
      ++first_calls;
      return true;
    });
    const int b = q.ev.Add([] { return false; });
    EXPECT_FALSE((m.*q.raise)());
    EXPECT_EQ(1, first_calls);
    q.ev.Remove(b);
    const int c = q.ev.Add([] { return true; });
    EXPECT_TRUE((m.*q.raise)());
    q.ev.Remove(a);
    q.ev.Remove(c);
  }
}

TEST(EventHubTest, ToolStripPositionsPassByReference) {
  EventManager& m = EventManager::Instance();
  int x = 17, y = -4;
  const int quiet = m.OnGetToolStripPos.Add([](int, int&, int&) {});
  m.GetToolStripPos(3, x, y);
  EXPECT_EQ(17, x);
  EXPECT_EQ(-4, y);
  const int setter = m.OnGetToolStripPos.Add([](int id, int& px, int& py) {
    px = id * 10;
    py = id * 20;
  });
  m.GetToolStripPos(3, x, y);
  EXPECT_EQ(30, x);
  EXPECT_EQ(60, y);
  m.OnGetToolStripPos.Remove(quiet);
  m.OnGetToolStripPos.Remove(setter);

  std::vector<int> seen;
  const int pos = m.OnSetToolStripPos.Add([&seen](int id, int px, int py) { seen = {id, px, py}; });
  m.SetToolStripPos(2, 5, 7);
  EXPECT_EQ((std::vector<int>{2, 5, 7}), seen);
  m.OnSetToolStripPos.Remove(pos);
}

TEST(EventHubTest, AWindowMessageChangedBySubscriberReachesTheRaiser) {
  EventManager& m = EventManager::Instance();
  const int token = m.OnMainWndProc.Add([](hst::Message& msg) { msg.Result = msg.Msg + 1; });
  hst::Message msg;
  msg.Msg = 0x4A;
  m.MainWndProc(msg);
  EXPECT_EQ(0x4B, msg.Result);
  m.OnMainWndProc.Remove(token);
}

TEST(EventHubTest, ChangesDuringARaiseCountFromTheNextOneAndRemovedAreNotCalled) {
  EventManager& m = EventManager::Instance();
  std::vector<std::string> calls;
  int second = 0, added = 0;
  const int first = m.OnCallbackEdit.Add([&] {
    calls.push_back("first");
    m.OnCallbackEdit.Remove(second);
    if (added == 0)
      added = m.OnCallbackEdit.Add([&] { calls.push_back("added"); });
  });
  second = m.OnCallbackEdit.Add([&] { calls.push_back("second"); });
  m.CallbackEdit();
  EXPECT_EQ((std::vector<std::string>{"first"}), calls);
  calls.clear();
  m.CallbackEdit();
  EXPECT_EQ((std::vector<std::string>{"first", "added"}), calls);
  m.OnCallbackEdit.Remove(first);
  m.OnCallbackEdit.Remove(added);
  calls.clear();
  m.CallbackEdit();
  EXPECT_TRUE(calls.empty());
}

TEST(EventHubTest, ARaiseInsideARaiseAndASubscribersExceptionReachingTheRaiser) {
  EventManager& m = EventManager::Instance();
  std::vector<std::string> calls;
  const int outer = m.OnCallbackEdit.Add([&] {
    calls.push_back("edit");
    m.CallbackResetEdit();
  });
  const int inner = m.OnCallbackResetEdit.Add([&] { calls.push_back("reset"); });
  m.CallbackEdit();
  EXPECT_EQ((std::vector<std::string>{"edit", "reset"}), calls);
  m.OnCallbackEdit.Remove(outer);
  m.OnCallbackResetEdit.Remove(inner);

  calls.clear();
  const int thrower = m.OnOpenAllPrg.Add([] { throw std::runtime_error("subscriber failed"); });
  const int after = m.OnOpenAllPrg.Add([&] { calls.push_back("after"); });
  EXPECT_THROW(m.OpenAllPrg(), std::runtime_error);
  EXPECT_TRUE(calls.empty()) << "the exception ends the raise";
  m.OnOpenAllPrg.Remove(thrower);
  m.OpenAllPrg();
  EXPECT_EQ((std::vector<std::string>{"after"}), calls);
  m.OnOpenAllPrg.Remove(after);
}

TEST(EventHubTest, SubscribingFromThreadsWhileOneRaisesLosesNothing) {
  EventManager& m = EventManager::Instance();
  std::atomic<int> calls{0};
  const int kThreads = 4, kEach = 300;
  std::atomic<bool> stop{false};
  std::thread raiser([&] {
    while (!stop)
      m.EditPrgTopMost();
  });
  std::vector<std::vector<int>> kept(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        const int keep = m.OnEditPrgTopMost.Add([&calls] { ++calls; });
        const int drop = m.OnEditPrgTopMost.Add([&calls] { ++calls; });
        m.OnEditPrgTopMost.Remove(drop);
        kept[t].push_back(keep);
      }
    });
  }
  for (std::thread& t : threads)
    t.join();
  stop = true;
  raiser.join();
  EXPECT_EQ(kThreads * kEach, m.OnEditPrgTopMost.Count());
  calls = 0;
  m.EditPrgTopMost();
  EXPECT_EQ(kThreads * kEach, calls.load());
  for (const std::vector<int>& tokens : kept)
    for (int token : tokens)
      m.OnEditPrgTopMost.Remove(token);
  EXPECT_EQ(0, m.OnEditPrgTopMost.Count());
}

}  // namespace
