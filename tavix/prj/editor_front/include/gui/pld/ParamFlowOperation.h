#pragma once

// The editor of a flow-operation part on the axis form: the programs that are not subroutines in the
// list on the left, whether the part starts or stops the chosen one on the right.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "gui/pld/ParamMultiAxis.h"
#include "tavix/apl/other/FlowOperationInfo.h"

namespace gui {
namespace pld {

class ParamFlowOperation : public axis::ParamAxisForm {
 public:
  typedef tavix::apl::other::FlowOperationInfo::Single Single;

  // task_names: the listed programs (system code page).
  static boost::shared_ptr<ParamFlowOperation> New(const boost::shared_ptr<hst::ParameterForm_Axis>& form,
                                                   tavix::apl::Part* part,
                                                   const std::vector<std::string>& task_names);

  tavix::apl::other::FlowOperationInfo& GetClone() const { return *m_clone; }

 protected:
  ParamFlowOperation(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
                     const std::vector<std::string>& task_names);

  std::vector<std::string> ListNames() const override;
  std::vector<std::string> ListUnits() const override;
  // At the refill, the element of a program that no longer exists goes; every listed program without
  // one gets a default element.
  bool EnsureElements(bool first) override;
  bool IsValidElement(const std::string& name) const override;
  void AddElementRows(const std::string& name) override;
  bool ReadElementRows(const std::string& name) override;
  void OnKindChosen(int) override {}
  void SetActiveSingleIndex(int index) override;
  tavix::apl::PartInfo& Clone() override;
  // A program that takes no part is light gray, gray when selected.
  void Colour(int row, bool valid) override;

 private:
  // The element of the program (host text); null when none.
  Single* Find(const std::string& name) const;

  std::vector<std::string> m_task_names;
  boost::shared_ptr<tavix::apl::other::FlowOperationInfo> m_original;
  boost::shared_ptr<tavix::apl::other::FlowOperationInfo> m_clone;
};

}  // namespace pld
}  // namespace gui
