// The host's own side of a script (answers, ticks, paints, hub queries, the in-process debugger), the
// checks, the picture and the dump, and the table of the commands this build runs.
#include <regex.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "Host.h"
#include "hst/Exception.h"
#include "hst/Input.h"
#include "hst/Resources.h"
#include "ldr/EventManager.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PartType.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Repository.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/File.h"
#include "tavix/os/Window.h"

namespace editor_host {

namespace {

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string Json(bool value) {
  return value ? "true" : "false";
}

std::string JsonBox(const tavix::base::Box2<int>& box) {
  return "[" + std::to_string(box.lower().x) + "," + std::to_string(box.lower().y) + "," +
         std::to_string(box.upper().x) + "," + std::to_string(box.upper().y) + "]";
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool ReadFile(const std::string& path, std::string& content) {
  tavix::os::File file;
  return tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file) == 0 &&
         file.ReadAll(content) == 0;
}

// Which of the texts an extended POSIX regular expression finds a match in (searched anywhere); false
// with the reason for a pattern that does not compile.
bool SearchTexts(const std::string& pattern, const std::vector<std::string>& texts, std::vector<bool>& found,
                 std::string& error) {
  regex_t re;
  if (const int code = regcomp(&re, pattern.c_str(), REG_EXTENDED | REG_NOSUB)) {
    char reason[256];
    regerror(code, &re, reason, sizeof reason);
    error = "bad regular expression \"" + pattern + "\": " + reason;
    return false;
  }
  found.clear();
  for (const std::string& text : texts)
    found.push_back(regexec(&re, text.c_str(), 0, nullptr, 0) == 0);
  regfree(&re);
  return true;
}

bool AnyFound(const std::vector<bool>& found) {
  for (bool f : found) {
    if (f)
      return true;
  }
  return false;
}

bool YesNoWord(const std::string& text, bool& value) {
  if (text == "yes")
    value = true;
  else if (text == "no")
    value = false;
  else
    return false;
  return true;
}

std::string PartTypeName(int type) {
  const tavix::apl::PartTypeRow* row = tavix::apl::FindPartType(type);
  return row ? row->enumerator : std::to_string(type);
}

std::string PartDisplayName(int type) {
  const tavix::apl::PartTypeRow* row = tavix::apl::FindPartType(type);
  return row && row->display_key ? hst::Resources::GetString(row->display_key) : std::string();
}

}  // namespace

const std::map<std::string, Host::Handler>& Host::Handlers() {
  static const std::map<std::string, Handler> s_handlers = {
      {"new", &Host::CmdNew},
      {"open", &Host::CmdOpen},
      {"open-all", &Host::CmdOpenAll},
      {"activate", &Host::CmdActivate},
      {"close", &Host::CmdClose},
      {"close-all", &Host::CmdCloseAll},
      {"save", &Host::CmdSave},
      {"save-as", &Host::CmdSaveAs},
      {"save-all", &Host::CmdSaveAll},
      {"rename", &Host::CmdRename},
      {"delete-program", &Host::CmdDeleteProgram},
      {"copy-program", &Host::CmdCopyProgram},
      {"paste-program", &Host::CmdPasteProgram},
      {"import", &Host::CmdImport},
      {"quit", &Host::CmdQuit},
      {"drop", &Host::CmdDrop},
      {"click", &Host::CmdClick},
      {"dblclick", &Host::CmdDblClick},
      {"rclick", &Host::CmdRClick},
      {"drag", &Host::CmdDrag},
      {"move", &Host::CmdMove},
      {"wheel", &Host::CmdWheel},
      {"key", &Host::CmdKey},
      {"select", &Host::CmdSelect},
      {"connect", &Host::CmdConnect},
      {"mode", &Host::CmdMode},
      {"menu", &Host::CmdMenu},
      {"tool", &Host::CmdTool},
      {"zoom", &Host::CmdZoom},
      {"undo", &Host::CmdUndo},
      {"redo", &Host::CmdRedo},
      {"context", &Host::CmdContext},
      {"property", &Host::CmdProperty},
      {"replace", &Host::CmdReplace},
      {"param", &Host::CmdParam},
      {"set", &Host::CmdSet},
      {"comment", &Host::CmdComment},
      {"axis", &Host::CmdAxis},
      {"apply", &Host::CmdApply},
      {"ok", &Host::CmdOk},
      {"options", &Host::CmdOptions},
      {"answer", &Host::CmdAnswer},
      {"tick", &Host::CmdTick},
      {"paint", &Host::CmdPaint},
      {"resize", &Host::CmdResize},
      {"raise", &Host::CmdRaise},
      {"debugger", &Host::CmdDebugger},
      {"debugger-send", &Host::CmdDebuggerSend},
      {"serve", &Host::CmdServe},
      {"expect-title", &Host::CmdExpectTitle},
      {"expect-modified", &Host::CmdExpectModified},
      {"expect-enabled", &Host::CmdExpectEnabled},
      {"expect-checked", &Host::CmdExpectChecked},
      {"expect-parts", &Host::CmdExpectParts},
      {"expect-part", &Host::CmdExpectPart},
      {"expect-file", &Host::CmdExpectFile},
      {"expect-no-file", &Host::CmdExpectNoFile},
      {"expect-output", &Host::CmdExpectOutput},
      {"expect-box", &Host::CmdExpectBox},
      {"expect-sent", &Host::CmdExpectSent},
      {"picture", &Host::CmdPicture},
      {"dump", &Host::CmdDump},
      {"echo", &Host::CmdEcho},
  };
  return s_handlers;
}

// Host side.

Host::Result Host::CmdAnswer(const Args& a) {
  Answer answer;
  if (a[0].text == "yes")
    answer = Answer::Yes;
  else if (a[0].text == "no")
    answer = Answer::No;
  else if (a[0].text == "ok")
    answer = Answer::Ok;
  else if (a[0].text == "cancel")
    answer = Answer::Cancel;
  else
    return Fail("bad answer \"" + a[0].text + "\" (yes|no|ok|cancel)");
  int count = 1;
  if (a.size() > 1 && (!ParseInt(a[1].text, count) || count < 1 || count > 10000))
    return Fail("the count must be 1 to 10000");
  m_answers.insert(m_answers.end(), static_cast<std::size_t>(count), answer);
  return Result::Ok;
}

Host::Result Host::CmdTick(const Args& a) {
  int count = 1;
  if (!a.empty() && (!ParseInt(a[0].text, count) || count < 1 || count > 100000))
    return Fail("the count must be 1 to 100000");
  for (int i = 0; i < count && !MainClosed(); ++i) {
    tavix::os::ServeCopyData(0);
    hst::Input::Tick(*m_main->timer1);
  }
  return Result::Ok;
}

Host::Result Host::CmdPaint(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  if (NeedTask(a[0].text, task) != Result::Ok)
    return Result::Error;
  task->panel1->Refresh();
  return Result::Ok;
}

Host::Result Host::CmdResize(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  if (NeedTask(a[0].text, task) != Result::Ok)
    return Result::Error;
  int w = 0, h = 0;
  if (!ParseInt(a[1].text, w) || !ParseInt(a[2].text, h) || w < 0 || h < 0 || w > 16384 || h > 16384)
    return Fail("a size is two integers 0 to 16384");
  return hst::Input::Resize(*task, hst::Size(w, h)) ? Result::Ok : Fail("the task window refuses the resize");
}

Host::Result Host::CmdRaise(const Args& a) {
  ldr::EventManager& hub = ldr::EventManager::Instance();
  const std::string& event = a[0].text;
  const std::size_t extra = a.size() - 1;
  std::vector<int> ints;
  for (std::size_t i = 1; i < a.size(); ++i) {
    int v = 0;
    if (event != "SetInquireStartupSetting" && !ParseInt(a[i].text, v))
      return Fail("\"" + a[i].text + "\" is no integer");
    ints.push_back(v);
  }
  auto arity = [&](std::size_t n) { return extra == n; };
  std::string result;
  bool known = true;
  bool fits = true;
  RaiseOnHub(event, [&] {
    hst::EventArgs e;
    if (event == "SetInquireStartupSetting") {
      bool value = false;
      fits = arity(1) && YesNoWord(a[1].text, value);
      if (fits)
        hub.SetInquireStartupSetting(value);
    } else if (event == "GetInquireStartupSetting") {
      fits = arity(0);
      if (fits)
        result = Json(hub.GetInquireStartupSetting());
    } else if (event == "GetAutoOpenParamWnd") {
      fits = arity(0);
      if (fits)
        result = Json(hub.GetAutoOpenParamWnd());
    } else if (event == "CheckModified") {
      fits = arity(0);
      if (fits)
        result = Json(hub.CheckModified());
    } else if (event == "EditPrgTopMost") {
      fits = arity(0);
      if (fits)
        hub.EditPrgTopMost();
    } else if (event == "SaveAllPrg") {
      fits = arity(0);
      if (fits)
        hub.SaveAllPrg(*m_main, e);
    } else if (event == "SaveAllPrgEX") {
      fits = arity(0);
      if (fits)
        hub.SaveAllPrgEX(*m_main, e);
    } else if (event == "SetToolStripPos") {
      fits = arity(3);
      if (fits)
        hub.SetToolStripPos(ints[0], ints[1], ints[2]);
    } else if (event == "GetToolStripPos") {
      fits = arity(1);
      if (fits) {
        int x = -1, y = -1;
        hub.GetToolStripPos(ints[0], x, y);
        result = std::to_string(x) + " " + std::to_string(y);
      }
    } else if (event == "OpenAllPrg") {
      fits = arity(0);
      if (fits)
        hub.OpenAllPrg();
    } else {
      known = false;
    }
  });
  if (!known)
    return Fail(
        "unknown host query \"" + event +
        "\" (SetInquireStartupSetting yes|no, GetInquireStartupSetting, GetAutoOpenParamWnd, CheckModified, "
        "EditPrgTopMost, SaveAllPrg, SaveAllPrgEX, SetToolStripPos ID X Y, GetToolStripPos ID, OpenAllPrg)");
  if (!fits)
    return Fail("bad arguments for " + event);
  std::printf("%s%s%s\n", event.c_str(), result.empty() ? "" : ": ", result.c_str());
  std::fflush(stdout);
  return Result::Ok;
}

void Host::RaiseOnHub(const std::string& event, const boost::function<void()>& raise) {
  // An exception that leaves a raise is the host's to report; the host goes on.
  try {
    raise();
  } catch (const hst::Exception& e) {
    SoftError("an exception left the hub's " + event + ": " + e.Message());
  } catch (const std::exception& e) {
    SoftError("an exception left the hub's " + event + ": " + e.what());
  } catch (...) {
    SoftError("an exception left the hub's " + event);
  }
}

Host::Result Host::CmdDebugger(const Args& a) {
  if (m_options.debugger.empty())
    return Fail("no debugger name (--debugger)");
  if (a[0].text == "on") {
    if (m_debugger_on)
      return Result::Ok;
    const int code =
        tavix::os::RegisterCopyDataEndpoint(m_options.debugger, [this](const tavix::os::CopyDataMessage& m) {
          m_sent.push_back(tavix::os::CopyDataPayloadToUtf8(m.payload));
          return std::intptr_t(1);
        });
    if (code != 0)
      return Fail("cannot register the debugger \"" + m_options.debugger + "\": " + std::strerror(code));
    m_debugger_on = true;
    return Result::Ok;
  }
  if (a[0].text == "off") {
    if (m_debugger_on)
      tavix::os::UnregisterCopyDataEndpoint(m_options.debugger);
    m_debugger_on = false;
    return Result::Ok;
  }
  return Fail("bad argument \"" + a[0].text + "\" (on|off)");
}

Host::Result Host::CmdDebuggerSend(const Args& a) {
  if (!m_debugger_on)
    return Fail("the debugger is off (debugger on)");
  tavix::os::CopyDataMessage message;
  message.sender = m_options.debugger;
  try {
    message.payload = tavix::os::CopyDataPayloadFromUtf8(a[0].text);
  } catch (const std::exception&) {
    return Fail("the text is not UTF-8");
  }
  if (const int code = tavix::os::SendCopyData(m_options.title, message))
    return Fail("the send to \"" + m_options.title + "\" failed: " + std::strerror(code));
  return Result::Ok;
}

Host::Result Host::CmdServe(const Args& a) {
  int ms = 0;
  if (!ParseInt(a[0].text, ms) || ms < 0 || ms > 600000)
    return Fail("the time must be 0 to 600000 milliseconds");
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do {
    const long long left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    tavix::os::ServeCopyData(static_cast<int>(std::max(0LL, std::min(left, 100LL))));
  } while (std::chrono::steady_clock::now() < end && !MainClosed());
  return Result::Ok;
}

// Checks.

Host::Result Host::CmdExpectTitle(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task = ActiveTask();
  const std::string title = task ? task->Text() : std::string("(no task window)");
  return title == a[0].text ? Result::Ok
                            : CheckFail("title \"" + title + "\", expected \"" + a[0].text + "\"");
}

Host::Result Host::CmdExpectModified(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task = FindTask(a[0].text);
  tavix::apl::WinView* view = task ? ViewOf(*task) : nullptr;
  if (!view || !view->GetDocument())
    return Fail("no task window of \"" + a[0].text + "\"");
  const int count = view->GetDocument()->GetModifiedCount();
  int expected = 0;
  bool flag = false;
  if (YesNoWord(a[1].text, flag)) {
    if ((count != 0) != flag)
      return CheckFail("\"" + a[0].text + "\" modified count " + std::to_string(count) + ", expected " +
                       a[1].text);
    return Result::Ok;
  }
  if (!ParseInt(a[1].text, expected))
    return Fail("expected a count or yes|no");
  return count == expected ? Result::Ok
                           : CheckFail("\"" + a[0].text + "\" modified count " + std::to_string(count) +
                                       ", expected " + a[1].text);
}

Host::Result Host::ExpectItem(const Args& a, bool checked) {
  bool expected = false;
  if (!YesNoWord(a[1].text, expected))
    return Fail("expected yes|no");
  boost::shared_ptr<hst::ToolStripItem> item = CommandItem(a[0].text, false);
  if (!item)
    return Fail("no menu item or tool button \"" + a[0].text + "\"");
  const bool state = checked ? item->Checked() : item->Enabled();
  if (state == expected)
    return Result::Ok;
  return CheckFail("\"" + a[0].text + "\" is " +
                   (checked ? (state ? "checked" : "not checked") : (state ? "enabled" : "disabled")));
}

Host::Result Host::CmdExpectEnabled(const Args& a) {
  return ExpectItem(a, false);
}
Host::Result Host::CmdExpectChecked(const Args& a) {
  return ExpectItem(a, true);
}

Host::Result Host::CmdExpectParts(const Args& a) {
  int expected = 0;
  if (!ParseInt(a[0].text, expected))
    return Fail("the count must be an integer");
  boost::shared_ptr<hst::TaskForm> task = a.size() > 1 ? FindTask(a[1].text) : ActiveTask();
  tavix::apl::WinView* view = task ? ViewOf(*task) : nullptr;
  if (!view)
    return CheckFail("no task window");
  const int count = static_cast<int>(PartIds(view).size());
  return count == expected
             ? Result::Ok
             : CheckFail(std::to_string(count) + " parts, expected " + std::to_string(expected));
}

Host::Result Host::CmdExpectPart(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task = ActiveTask();
  tavix::apl::WinView* view = task ? ViewOf(*task) : nullptr;
  if (!view)
    return Fail("no active task window");
  boost::shared_ptr<tavix::apl::Part> part;
  std::string error;
  if (!Part(view, a[0], part, error))
    return CheckFail(error);
  const tavix::base::Box2<int> box = part->GetBox();
  const int type = part->GetPartInfo() ? part->GetPartInfo()->m_ptype : -1;
  Result result = Result::Ok;
  for (std::size_t i = 1; i < a.size(); ++i) {
    std::string field, value;
    if (!SplitNameValue(a[i].text, field, value))
      return Fail("a field is FIELD=VALUE");
    std::string actual;
    if (field == "type")
      actual =
          value.empty() || (value[0] >= '0' && value[0] <= '9') ? std::to_string(type) : PartTypeName(type);
    else if (field == "name")
      actual = PartDisplayName(type);
    else if (field == "x")
      actual = std::to_string(box.lower().x);
    else if (field == "y")
      actual = std::to_string(box.lower().y);
    else if (field == "width")
      actual = std::to_string(box.width());
    else if (field == "height")
      actual = std::to_string(box.height());
    else if (field == "selected")
      actual = part->IsSelected() ? "yes" : "no";
    else if (field == "highlighted")
      actual = part->IsHighlighted() ? "yes" : "no";
    else if (field == "breakpoint")
      actual = part->IsChecked() ? "yes" : "no";
    else
      return Fail("unknown field \"" + field +
                  "\" (type, name, x, y, width, height, selected, highlighted, breakpoint)");
    if (actual != value)
      result = CheckFail(a[0].text + " " + field + " is \"" + actual + "\", expected \"" + value + "\"");
  }
  return result;
}

std::string Host::ProjectPath(const std::string& path) const {
  return !path.empty() && path[0] == '/' ? path : m_options.project + "/" + path;
}

Host::Result Host::CmdExpectFile(const Args& a) {
  const std::string path = ProjectPath(a[0].text);
  return FileExists(path) ? Result::Ok : CheckFail("no file \"" + path + "\"");
}

Host::Result Host::CmdExpectNoFile(const Args& a) {
  const std::string path = ProjectPath(a[0].text);
  return FileExists(path) ? CheckFail("the file \"" + path + "\" exists") : Result::Ok;
}

Host::Result Host::CmdExpectOutput(const Args& a) {
  std::string error, content;
  const std::string path = ProjectPath(a[0].text + "." + tavix::apl::Document::GetOutputExtentionName());
  std::vector<bool> found;
  if (!SearchTexts(a[1].text, {}, found, error))
    return Fail(error);
  if (!ReadFile(path, content))
    return CheckFail("cannot read \"" + path + "\"");
  SearchTexts(a[1].text, {content}, found, error);
  return AnyFound(found) ? Result::Ok : CheckFail("\"" + path + "\" holds no match of \"" + a[1].text + "\"");
}

Host::Result Host::CmdExpectBox(const Args& a) {
  std::string error;
  std::vector<bool> found;
  if (!SearchTexts(a[0].text, std::vector<std::string>(m_boxes.begin(), m_boxes.end()), found, error))
    return Fail(error);
  return AnyFound(found) ? Result::Ok : CheckFail("no message box matches \"" + a[0].text + "\"");
}

Host::Result Host::CmdExpectSent(const Args& a) {
  std::string error;
  std::vector<bool> found;
  if (!SearchTexts(a[0].text, m_sent, found, error))
    return Fail(error);
  return AnyFound(found) ? Result::Ok
                         : CheckFail("the debugger received nothing that matches \"" + a[0].text + "\"");
}

// Output.

Host::Result Host::CmdPicture(const Args& a) {
  boost::shared_ptr<hst::TaskForm> task;
  if (NeedTask(a[0].text, task) != Result::Ok)
    return Result::Error;
  task->panel1->Refresh();
  tavix::os::Image image;
  if (!tavix::os::GetFrontImage(task->panel1->Handle(), image) || image.width <= 0 || image.height <= 0)
    return Fail("the panel has no picture");
  // The image is RGBA, the encoder takes BGRA.
  cv::Mat bgra(image.height, image.width, CV_8UC4);
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* src = image.pixels.data() + static_cast<std::size_t>(y) * image.width * 4;
    unsigned char* dst = bgra.ptr<unsigned char>(y);
    for (int x = 0; x < image.width; ++x, src += 4, dst += 4) {
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
      dst[3] = src[3];
    }
  }
  std::vector<unsigned char> png;
  try {
    if (!cv::imencode(".png", bgra, png))
      return Fail("the picture cannot be encoded");
  } catch (const cv::Exception& e) {
    return Fail(std::string("the picture cannot be encoded: ") + e.what());
  }
  const std::string path = a[1].text;
  if (const int code = tavix::os::SaveFileAtomically(path, std::string(png.begin(), png.end())))
    return Fail("cannot write \"" + path + "\": " + std::strerror(code));
  return Result::Ok;
}

Host::Result Host::CmdDump(const Args& a) {
  const std::string json = DumpJson();
  if (a.empty()) {
    std::fputs((json + "\n").c_str(), stdout);
    std::fflush(stdout);
    return Result::Ok;
  }
  if (const int code = tavix::os::SaveFileAtomically(a[0].text, json + "\n"))
    return Fail("cannot write \"" + a[0].text + "\": " + std::strerror(code));
  return Result::Ok;
}

Host::Result Host::CmdEcho(const Args& a) {
  std::string line;
  for (std::size_t i = 0; i < a.size(); ++i)
    line += (i ? " " : "") + a[i].text;
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
  return Result::Ok;
}

std::string Host::DumpJson() {
  std::ostringstream out;
  out << "{\"main\":{";
  out << "\"title\":" << Json(m_main->Text()) << ",\"size\":[" << m_main->Width() << "," << m_main->Height()
      << "]";
  out << ",\"zoom\":" << Json(m_main->toolStripComboBox_zoom->Text());
  out << ",\"status\":" << Json(m_main->toolStripStatusLabel1->Text());
  out << ",\"items\":{";
  bool first = true;
  std::vector<std::string> names;
  for (const std::string& w : hst::MainForm::MenuWords())
    names.push_back("toolStripMenuItem_" + w);
  for (const std::string& w : hst::MainForm::ButtonWords())
    names.push_back("toolStripButton_" + w);
  for (const std::string& name : names) {
    boost::shared_ptr<hst::ToolStripItem> item = m_main->FindItem(name);
    if (!item)
      continue;
    out << (first ? "" : ",") << Json(name) << ":{\"enabled\":" << Json(item->Enabled())
        << ",\"checked\":" << Json(item->Checked()) << "}";
    first = false;
  }
  out << "}},\"tasks\":[";
  const boost::shared_ptr<hst::TaskForm> active = ActiveTask();
  first = true;
  for (const boost::shared_ptr<hst::TaskForm>& t : Tasks()) {
    out << (first ? "" : ",") << "{\"title\":" << Json(t->Text()) << ",\"active\":" << Json(t == active)
        << ",\"size\":[" << t->Width() << "," << t->Height() << "],\"panel\":[" << t->panel1->Width() << ","
        << t->panel1->Height() << "],\"hscroll\":[" << t->hScrollBar1->Minimum() << ","
        << t->hScrollBar1->Value() << "," << t->hScrollBar1->Maximum() << "," << t->hScrollBar1->LargeChange()
        << "],\"vscroll\":[" << t->vScrollBar1->Minimum() << "," << t->vScrollBar1->Value() << ","
        << t->vScrollBar1->Maximum() << "," << t->vScrollBar1->LargeChange() << "]}";
    first = false;
  }
  out << "],\"dialogs\":[";
  first = true;
  for (const boost::shared_ptr<hst::Form>& f : hst::Form::OpenForms()) {
    if (f == m_main || boost::dynamic_pointer_cast<hst::TaskForm>(f) || !f->Visible())
      continue;
    out << (first ? "" : ",") << "{\"name\":" << Json(f->Name()) << ",\"title\":" << Json(f->Text()) << "}";
    first = false;
  }
  out << "],\"boxes\":[";
  first = true;
  for (const std::string& box : m_boxes) {
    out << (first ? "" : ",") << Json(box);
    first = false;
  }
  out << "],\"callbacks\":{\"edit\":" << m_edit_callbacks << ",\"reset_edit\":" << m_reset_edit_callbacks
      << "}";
  out << ",\"programs\":[";
  first = true;
  for (const boost::shared_ptr<hst::TaskForm>& t : Tasks()) {
    tavix::apl::WinView* view = ViewOf(*t);
    tavix::apl::Document* doc = view ? view->GetDocument() : nullptr;
    if (!doc)
      continue;
    const tavix::apl::TaskInfo info = doc->GetTaskInfo();
    out << (first ? "" : ",") << "{\"name\":" << Json(ProgramName(t->Text()))
        << ",\"path\":" << Json(doc->GetPathName()) << ",\"task_id\":" << Json(doc->GetTaskID())
        << ",\"task_info\":{\"type\":" << static_cast<int>(info.m_ttype)
        << ",\"startup\":" << static_cast<int>(info.m_sstate)
        << ",\"emergency\":" << static_cast<int>(info.m_estate)
        << "},\"modified\":" << doc->GetModifiedCount() << ",\"parts\":[";
    std::ostringstream connectors;
    bool first_part = true, first_connector = true;
    doc->GetRepository()->Visit([&](int id, const boost::shared_ptr<tavix::core::Entity>& e) {
      if (boost::shared_ptr<tavix::apl::Part> p = boost::dynamic_pointer_cast<tavix::apl::Part>(e)) {
        const int type = p->GetPartInfo() ? p->GetPartInfo()->m_ptype : -1;
        out << (first_part ? "" : ",") << "{\"id\":" << id << ",\"type\":" << type
            << ",\"type_name\":" << Json(PartTypeName(type)) << ",\"name\":" << Json(PartDisplayName(type))
            << ",\"box\":" << JsonBox(p->GetBox()) << ",\"at\":["
            << ToPanel(view, p->GetCenter().x, p->GetCenter().y).X << ","
            << ToPanel(view, p->GetCenter().x, p->GetCenter().y).Y
            << "],\"selected\":" << Json(p->IsSelected()) << ",\"highlighted\":" << Json(p->IsHighlighted())
            << ",\"breakpoint\":" << Json(p->IsChecked()) << "}";
        first_part = false;
      } else if (boost::shared_ptr<tavix::apl::Connector> c =
                     boost::dynamic_pointer_cast<tavix::apl::Connector>(e)) {
        connectors << (first_connector ? "" : ",") << "{\"id\":" << id
                   << ",\"type\":" << static_cast<int>(c->GetType()) << ",\"box\":" << JsonBox(c->GetBox())
                   << ",\"selected\":" << Json(c->IsSelected()) << "}";
        first_connector = false;
      }
    });
    out << "],\"connectors\":[" << connectors.str() << "]}";
    first = false;
  }
  out << "]}";
  return out.str();
}

}  // namespace editor_host
