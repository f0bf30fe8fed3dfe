#pragma once

// A project for the passes that change input names in every program: "input.txt" and programs saved
// through the editor, each with parts that name inputs, some left open in task windows.

#include <cerrno>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "fixtures/DirectorySnapshot.h"
#include "front/ListenerFixture.h"
#include "hst/Input.h"
#include "hst/ProgramForms.h"
#include "tavix/apl/DesignFont.h"
#include "tavix/apl/io/BitOutputInfo.h"
#include "tavix/apl/operation/CalcExpInfo.h"
#include "tavix/apl/operation/OperationInfo.h"
#include "tavix/os/File.h"
#include "tavix/os/SaveFiles.h"

namespace tavix {
namespace test {

class InputProgramsFixture : public ListenerFixture {
 public:
  typedef std::vector<boost::shared_ptr<tavix::apl::PartInfo> > Infos;
  typedef tavix::apl::io::BitOutputInfo BitInfo;

  // While it lives, the rename that puts a saved file at path into place fails (EIO).
  class FailingSave {
   public:
    explicit FailingSave(const std::string& path) {
      Path() = path;
      tavix::os::SetSaveFaultHook(&Fail);
    }
    ~FailingSave() { tavix::os::SetSaveFaultHook(nullptr); }
    FailingSave(const FailingSave&) = delete;
    FailingSave& operator=(const FailingSave&) = delete;

   private:
    static std::string& Path() {
      static std::string s_path;
      return s_path;
    }
    static int Fail(tavix::os::SaveStep step, const std::string& path) {
      return step == tavix::os::SaveStep::Rename && path == Path() ? EIO : 0;
    }
  };

  static constexpr const char* kInput =
      "[IO_1_1]\r\nportName=Port "
      "A\r\nout_bit00Name=Lamp\r\n[UM]\r\num00001Name=Count\r\num00002Name=Total\r\n";

  InputProgramsFixture() { WriteText(m_project / "input.txt", kInput); }

  // A program of the task type (the task-configuration form's index) saved with the parts; its task
  // window, or null once it is closed again.
  boost::shared_ptr<hst::TaskForm> Program(const std::string& name, int task_type, const Infos& infos,
                                           bool shown) {
    m_responder->QueueDialog(
        [name, task_type](hst::Form& form) {
          hst::TaskConfigForm& config = dynamic_cast<hst::TaskConfigForm&>(form);
          config.textBox1->SetText(name);
          hst::Input::Choose(*config.comboBoxTaskType, task_type);
          hst::Input::Choose(*config.comboBoxStartup, hst::TaskConfigForm::COMBOSU_STOP);
          hst::Input::Choose(*config.comboBoxEmergency, hst::TaskConfigForm::COMBOEY_STOP);
        },
        hst::DialogResult::OK);
    Command("new");
    const boost::shared_ptr<hst::TaskForm> form = Active();
    EXPECT_TRUE(form) << name;
    if (!form)
      return form;
    int x = 100;
    for (const boost::shared_ptr<tavix::apl::PartInfo>& info : infos) {
      AddPart(ViewOf(form), info, x, 300);
      x += 150;
    }
    Command("save");
    if (shown)
      return form;
    EXPECT_TRUE(hst::Input::Close(*form));
    return boost::shared_ptr<hst::TaskForm>();
  }

  // The saved program opened in a task window.
  boost::shared_ptr<hst::TaskForm> OpenProgram(const std::string& name) {
    const boost::shared_ptr<hst::TaskForm> form =
        gui::EventListener::Instance().OpenTask(name, DesignPath(name), nullptr);
    EXPECT_TRUE(form) << name;
    return form;
  }

  // A bit output of port IO_1_1 naming the output bit key, shown as its name.
  static boost::shared_ptr<tavix::apl::io::BitOutputInfo> BitOutput(const std::string& key,
                                                                    const std::string& name) {
    boost::shared_ptr<tavix::apl::io::BitOutputInfo> info =
        boost::dynamic_pointer_cast<tavix::apl::io::BitOutputInfo>(
            tavix::apl::GeneratePartInfo(tavix::apl::PartType::PT_IO_BIT_OUTPUT));
    EXPECT_TRUE(info);
    info->m_bit = tavix::apl::IniValue{"IO_1_1", key, name};
    return info;
  }
  // An addition into the user memory of the key, shown as its display value.
  static boost::shared_ptr<tavix::apl::operation::OperationInfo> Addition(const std::string& key,
                                                                          const std::string& display) {
    boost::shared_ptr<tavix::apl::operation::OperationInfo> info =
        boost::dynamic_pointer_cast<tavix::apl::operation::OperationInfo>(
            tavix::apl::GeneratePartInfo(tavix::apl::PartType::PT_OPERATION_PLUS));
    EXPECT_TRUE(info);
    info->m_um = tavix::apl::IniValue{"UM", key, display};
    return info;
  }
  // An expression into the user memory of the key.
  static boost::shared_ptr<tavix::apl::operation::CalcExpInfo> Expression(const std::string& formula,
                                                                          const std::string& key,
                                                                          const std::string& display) {
    boost::shared_ptr<tavix::apl::operation::CalcExpInfo> info =
        boost::dynamic_pointer_cast<tavix::apl::operation::CalcExpInfo>(
            tavix::apl::GeneratePartInfo(tavix::apl::PartType::PT_OPERATION_CALC_EXP));
    EXPECT_TRUE(info);
    info->m_numFormula = formula;
    info->m_um = tavix::apl::IniValue{"UM", key, display};
    return info;
  }

  // The part infos of a document of the type T, in repository order.
  template <class T>
  static std::vector<boost::shared_ptr<T> > InfosOf(tavix::apl::Document& document) {
    std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
    document.GetRepository()->GetAll(entities);
    std::vector<boost::shared_ptr<T> > infos;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (boost::shared_ptr<tavix::apl::Part> part = boost::dynamic_pointer_cast<tavix::apl::Part>(entity))
        if (boost::shared_ptr<T> info = boost::dynamic_pointer_cast<T>(part->GetPartInfo()))
          infos.push_back(info);
    return infos;
  }

  // text with every from replaced by to.
  static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::string::size_type at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  }

  // A design file's text with every text box's font named as a design that was read once holds it: a
  // program loaded and saved again writes that name.
  static std::string ReadFont(std::string text) {
    const std::string open = "<m_font_name>", close = "</m_font_name>";
    for (std::string::size_type at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
      const std::string::size_type end = text.find(close, at);
      if (end == std::string::npos)
        break;
      text.replace(at + open.size(), end - at - open.size(), tavix::apl::kDesignFontName);
    }
    return text;
  }
  // A snapshot of the project with ReadFont applied to each design file.
  Files StoredFiles() {
    Files files = Snapshot(m_project.path());
    for (auto& file : files)
      if (file.first.size() > 7 && file.first.compare(file.first.size() - 7, 7, ".design") == 0)
        file.second = ReadFont(file.second);
    return files;
  }

  bool BothHeld(const std::string& name) {
    return tavix::os::IsHeldDenyWrite(DesignPath(name)) && tavix::os::IsHeldDenyWrite(OutputPath(name));
  }
};

}  // namespace test
}  // namespace tavix
