#pragma once

// The commands that change what a part or a program says: a part's parameters, the appearance of
// parts, the program's name and task information, and the sheet's frame.

#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "gui/cmd/ViewCommand.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartDesign.h"
#include "tavix/apl/PartInfo.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/TaskInfo.h"
#include "tavix/base/Geometry2.h"
#include "tavix/zere/Values.h"

namespace gui {
namespace cmd {

// Gives a part new information; undo gives it a copy of the old. Both select the part and show the
// parameter form that fits its information.
class ModifyParameterCommand : public ViewCommand {
 public:
  ModifyParameterCommand(const boost::shared_ptr<tavix::apl::Part>& part,
                         const boost::shared_ptr<tavix::apl::PartInfo>& info);
  ~ModifyParameterCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  void Update();

  boost::shared_ptr<tavix::apl::Part> m_part;
  boost::shared_ptr<tavix::apl::PartInfo> m_old_info;
  boost::shared_ptr<tavix::apl::PartInfo> m_new_info;
};

// What the property form changes on parts: the size (each side by its flag, keeping the centre), the
// font size, and the colours of the part, of the text background and of the text (r, g, b and alpha
// each by its flag).
struct PropertyChange {
  tavix::base::Size2<int> size;
  bool width_flag = false;
  bool height_flag = false;
  int font_size = 0;
  bool font_size_flag = false;
  tavix::glps::Color part_color;
  bool part_color_flag_RGB = false;
  bool part_color_flag_A = false;
  tavix::glps::Color back_color;
  bool back_color_flag_RGB = false;
  bool back_color_flag_A = false;
  tavix::glps::Color text_color;
  bool text_color_flag_RGB = false;
  bool text_color_flag_A = false;
};

class ModifyPropertyCommand : public ViewCommand {
 public:
  // In the view of the first part: parts must not be empty.
  ModifyPropertyCommand(const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts,
                        const PropertyChange& change);
  ~ModifyPropertyCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  void ExecuteImpl();
  void Update();

  std::vector<boost::shared_ptr<tavix::apl::Part> > m_parts;
  PropertyChange m_change;
  // Each part's design at construction, in ascending entity id.
  std::vector<std::pair<boost::shared_ptr<tavix::apl::Part>, boost::shared_ptr<tavix::apl::PartDesign> > >
      m_backups;
};

// Renames the program in the project directory (through all programs); a failed rename is code 100.
class ModifyTaskNameCommand : public ViewCommand {
 public:
  ModifyTaskNameCommand(tavix::apl::Document* doc, const std::string& new_task_name);
  ~ModifyTaskNameCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

  const std::string& GetOldPath() const { return m_old_path; }
  const std::string& GetNewPath() const { return m_new_path; }

 private:
  void Rename(const std::string& from, const std::string& to);

  std::string m_old_path;
  std::string m_new_path;
};

class ModifyTaskInfoCommand : public ViewCommand {
 public:
  ModifyTaskInfoCommand(tavix::apl::Document* doc, const tavix::apl::TaskInfo& info);
  ~ModifyTaskInfoCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  tavix::apl::TaskInfo m_old_info;
  tavix::apl::TaskInfo m_new_info;
};

}  // namespace cmd

namespace propertylistener__ {

// Gives the view's sheet a new frame setting and frame box.
class ModifyFramePropertyCommand : public cmd::ViewCommand {
 public:
  ModifyFramePropertyCommand(tavix::apl::WinView* win_view,
                             const tavix::apl::SketchPlane::FrameSetting& frame_setting,
                             const tavix::base::Box2<int>& frame);
  ~ModifyFramePropertyCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  void ExecuteImpl(const tavix::apl::SketchPlane::FrameSetting& setting, const tavix::base::Box2<int>& frame);
  void Update();

  tavix::apl::SketchPlane::FrameSetting m_old_setting;
  tavix::base::Box2<int> m_old_frame;
  tavix::apl::SketchPlane::FrameSetting m_new_setting;
  tavix::base::Box2<int> m_new_frame;
};

}  // namespace propertylistener__
}  // namespace gui
