#include "gui/Replace.h"

#include <climits>
#include <list>
#include <string>
#include <vector>

#include "MergeInputDetail.h"
#include "gui/EventListener.h"
#include "gui/FrontEndHelpers.h"
#include "gui/MergeInput.h"
#include "hst/FormReplace.h"
#include "hst/MainForm.h"
#include "hst/Responder.h"
#include "hst/TaskForm.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputString.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/os/Number.h"

namespace gui {

namespace replace__ {

int UnitCount(const std::vector<tavix::apl::IniValue>& units) {
  for (const tavix::apl::IniValue& unit : units) {
    if (unit.m_key != "unitNum")
      continue;
    long long count = 0;
    if (tavix::os::ParseInteger(unit.m_value, count) && count >= INT_MIN && count <= INT_MAX)
      return static_cast<int>(count);
    return 1;
  }
  return 1;
}

int UnitCount() {
  std::vector<tavix::apl::IniValue> units;
  tavix::apl::GetInputString(tavix::apl::InputType::UNIT, units);
  return UnitCount(units);
}

mergeinput__::EditInputArgs BuildRecords(const std::vector<std::string>& section,
                                         const std::vector<std::string>& key,
                                         const std::vector<std::string>& new_key,
                                         const std::vector<std::string>& new_value) {
  if (key.size() != section.size() || new_key.size() != section.size() || new_value.size() != section.size())
    throw tavix::base::Exception(100, "the replace form's four lists differ in length", "src/Replace.cpp",
                                 __LINE__);
  mergeinput__::EditInputArgs args;
  args.reserve(section.size());
  for (std::size_t i = 0; i < section.size(); ++i) {
    tavix::apl::PartInfo::EditInputArg arg;
    arg.m_section = ConvertString(section[i]);
    arg.m_key = ConvertString(key[i]);
    arg.m_new_key = ConvertString(new_key[i]);
    arg.m_old_value = arg.m_new_value = ConvertString(new_value[i]);
    args.push_back(arg);
  }
  return args;
}

namespace {

const char kConfirmCaption[] = "置換確認";
const char kConfirmText[] =
    "置換を実行します。\n\n "
    "注意：\n"
    "  置換を実行すると元に戻すことができません。\n"
    "  置換後、編集中のプログラムは全て保存されます。";
const char kDoneCaption[] = "置換完了";
const char kDoneText[] = "置換完了しました。";

// Clears the undo history when it ends: once programs changed outside any command, no entry of the
// history may be undone over them.
class ClearHistoryScope {
 public:
  ClearHistoryScope() = default;
  ClearHistoryScope(const ClearHistoryScope&) = delete;
  ClearHistoryScope& operator=(const ClearHistoryScope&) = delete;
  ~ClearHistoryScope() {
    try {
      tavix::apl::DocumentManager::Instance()->ClearHistory();
    } catch (...) {
    }
  }
};

void Replace(hst::Component& sender) {
  hst::Control* button = dynamic_cast<hst::Control*>(&sender);
  const boost::shared_ptr<hst::FormReplace> form =
      button ? boost::dynamic_pointer_cast<hst::FormReplace>(button->Parent())
             : boost::shared_ptr<hst::FormReplace>();
  TAVIX_GENERAL_CHECK(form);
  if (!form->Check(UnitCount()))
    return;
  if (hst::MessageBox::Show(kConfirmText, kConfirmCaption, hst::MessageBoxButtons::OKCancel,
                            hst::MessageBoxIcon::Warning,
                            hst::MessageBoxDefaultButton::Button2) != hst::DialogResult::OK)
    return;

  std::vector<std::string> section, key, new_key, new_value;
  form->GetDiffData(section, key, new_key, new_value);
  const mergeinput__::EditInputArgs args = BuildRecords(section, key, new_key, new_value);
  std::vector<std::string> targets;
  form->GetTargetProgram(targets);
  std::list<std::string> names;
  for (const std::string& target : targets)
    names.push_back(ConvertString(target));

  {
    const ClearHistoryScope clear_history;
    MenteProgram(args, names);
    tavix::apl::UpdateInputCache();
    EventListener& listener = EventListener::Instance();
    for (const boost::shared_ptr<hst::TaskForm>& task : listener.GetTaskForms())
      TAVIX_GENERAL_CHECK(listener.SaveTask(task));
  }

  EventListener::Instance().UpdateMenu();
  if (tavix::apl::WinView* view = GetActiveView())
    view->Render();
  hst::MessageBox::Show(kDoneText, kDoneCaption, hst::MessageBoxButtons::OK, hst::MessageBoxIcon::None);
}

}  // namespace
}  // namespace replace__

void OnReplace(hst::Component& sender, hst::EventArgs& /*e*/) {
  if (!mergeinput__::RunGuarded([&sender] { replace__::Replace(sender); }, "src/Replace.cpp", __LINE__)) {
    try {
      ShowFatalErrorMessage();
    } catch (...) {
    }
  }
}

}  // namespace gui
