#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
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

std::function<hst::EventArgs()> Plain() {
  return [] { return hst::EventArgs(); };
}
std::function<hst::FormClosingEventArgs()> Closing() {
  return [] { return hst::FormClosingEventArgs(hst::CloseReason::UserClosing); };
}
std::function<hst::MouseEventArgs()> Mouse() {
  return [] { return hst::MouseEventArgs(hst::MouseButtons::Left, 1, 3, 4, 0); };
}
std::function<hst::DragEventArgs()> Drag() {
  return [] { return hst::DragEventArgs(hst::DataObject("part"), 1, 2, 1, 0); };
}

#define LDR_SENDER_ROW(Name, Args, make) \
  SenderRow<Args>(#Name, &EventManager::On##Name, &EventManager::Name, make, &hst::HostEventHook::Name)

std::vector<EventRow> Rows() {
  using M = EventManager;
  std::vector<EventRow> rows = {
      LDR_SENDER_ROW(TaskClosing, hst::FormClosingEventArgs, Closing()),
      LDR_SENDER_ROW(TaskActivated, hst::EventArgs, Plain()),
      LDR_SENDER_ROW(TaskScroll, hst::ScrollEventArgs, std::function<hst::ScrollEventArgs()>([] {
                       return hst::ScrollEventArgs(hst::ScrollEventType::SmallIncrement, 1, 2,
                                                   hst::ScrollOrientation::VerticalScroll);
                     })),
      LDR_SENDER_ROW(TaskPaint, hst::PaintEventArgs, std::function<hst::PaintEventArgs()>([] {
                       return hst::PaintEventArgs(hst::Rectangle(0, 0, 5, 5));
                     })),
      LDR_SENDER_ROW(TaskResize, hst::EventArgs, Plain()),
      LDR_SENDER_ROW(TaskMouseDoubleClick, hst::MouseEventArgs, Mouse()),
      LDR_SENDER_ROW(TaskDragDrop, hst::DragEventArgs, Drag()),
      LDR_SENDER_ROW(TaskDragEnter, hst::DragEventArgs, Drag()),
      LDR_SENDER_ROW(TaskDragOver, hst::DragEventArgs, Drag()),
      LDR_SENDER_ROW(TaskDragLeave, hst::EventArgs, Plain()),
      LDR_SENDER_ROW(TaskMouseEnter, hst::EventArgs, Plain()),
      LDR_SENDER_ROW(TaskMouseDown, hst::MouseEventArgs, Mouse()),
      LDR_SENDER_ROW(TaskMouseMove, hst::MouseEventArgs, Mouse()),
      LDR_SENDER_ROW(TaskMouseUp, hst::MouseEventArgs, Mouse()),
      LDR_SENDER_ROW(TaskMouseWheel, hst::MouseEventArgs, Mouse()),
      LDR_SENDER_ROW(TaskKeyDown, hst::KeyEventArgs,
                     std::function<hst::KeyEventArgs()>([] { return hst::KeyEventArgs(hst::Keys_Delete); })),
      LDR_SENDER_ROW(MainToolChanged, hst::EventArgs, Plain()),
      LDR_SENDER_ROW(MainTick, hst::EventArgs, Plain()),
      LDR_SENDER_ROW(MainClosing, hst::FormClosingEventArgs, Closing()),
      LDR_SENDER_ROW(MainResize, hst::EventArgs, Plain()),
  };
  // The window message: its address reaches the subscriber.
  EventRow wnd;
  wnd.name = "MainWndProc";
  wnd.has_sender = false;
  wnd.subscribe = [](Recorder& r) {
    return M::Instance().OnMainWndProc.Add([&r](hst::Message& m) { r.calls.push_back(Call{"MainWndProc", nullptr, &m}); });
  };
  wnd.unsubscribe = [](int token) { M::Instance().OnMainWndProc.Remove(token); };
  wnd.raise = [](hst::Control&) -> const void* {
    hst::Message& m = Keep(hst::Message());
    M::Instance().MainWndProc(m);
    return &m;
  };
  wnd.forward = [](hst::HostEventHook& h, hst::Control& sender) -> const void* {
    hst::Message& m = Keep(hst::Message());
    h.MainWndProc(sender, m);
    return &m;
  };
  rows.push_back(wnd);
  rows.push_back(PlainRow("SetInquireStartupSetting", &M::OnSetInquireStartup,
                          [](M& m) { m.SetInquireStartupSetting(true); }));
  rows.push_back(PlainRow("GetInquireStartupSetting", &M::OnGetInquireStartup,
                          [](M& m) { m.GetInquireStartupSetting(); }));
  rows.push_back(PlainRow("GetAutoOpenParamWnd", &M::OnGetAutoOpenParamWnd,
                          [](M& m) { m.GetAutoOpenParamWnd(); }));
  rows.push_back(PlainRow("CheckModified", &M::OnCheckModified, [](M& m) { m.CheckModified(); }));
  rows.push_back(PlainRow("CallbackEdit", &M::OnCallbackEdit, [](M& m) { m.CallbackEdit(); }));
  rows.push_back(PlainRow("CallbackResetEdit", &M::OnCallbackResetEdit, [](M& m) { m.CallbackResetEdit(); }));
  rows.push_back(PlainRow("EditPrgTopMost", &M::OnEditPrgTopMost, [](M& m) { m.EditPrgTopMost(); }));
  rows.push_back(SenderRow<hst::EventArgs>("SaveAllPrg", &M::OnSaveAllPrg, &M::SaveAllPrg, Plain()));
  rows.push_back(SenderRow<hst::EventArgs>("SaveAllPrgEX", &M::OnSaveAllPrgEX, &M::SaveAllPrgEX, Plain()));
  rows.push_back(PlainRow("SetToolStripPos", &M::OnSetToolStripPos, [](M& m) { m.SetToolStripPos(1, 2, 3); }));
  rows.push_back(PlainRow("GetToolStripPos", &M::OnGetToolStripPos, [](M& m) {
    int x = 0, y = 0;
    m.GetToolStripPos(1, x, y);
  }));
  rows.push_back(PlainRow("OpenAllPrg", &M::OnOpenAllPrg, [](M& m) { m.OpenAllPrg(); }));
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
    const int a = q.ev.Add([&first_calls] { ++first_calls; return true; });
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
