#pragma once

#include <string>
#include <vector>

#include "hst/Button.h"
#include "hst/DataGridView.h"
#include "hst/Form.h"

namespace hst {

// The non-modal replace form. The user lists changes as rows of dataGridView1 (section, key, new key,
// new value; button_add_row adds an empty row) and ticks programs in dataGridView2 (tick, name, kind);
// button_replace (a child of the form itself) starts the replace.
class FormReplace : public Form {
 public:
  static boost::shared_ptr<FormReplace> New();

  // The names of the user memories and the string memories.
  std::vector<std::string> m_UMName;
  std::vector<std::string> m_USMName;

  boost::shared_ptr<DataGridView> dataGridView1;
  boost::shared_ptr<DataGridView> dataGridView2;
  boost::shared_ptr<Button> button_add_row;
  boost::shared_ptr<Button> button_replace;

  // Lists the normal programs, the subroutines and the emergency-stop programs, none ticked.
  void SetData(const std::vector<std::string>& normal, const std::vector<std::string>& subroutine,
               const std::vector<std::string>& emergency);
  // True when every row has its four texts and a program is ticked. The unit count is the host's
  // affair and does not enter the check.
  bool Check(int unit_count) const;
  // Per row: section, key, new key, new value (the lists are replaced).
  void GetDiffData(std::vector<std::string>& section, std::vector<std::string>& key,
                   std::vector<std::string>& new_key, std::vector<std::string>& new_value) const;
  // The ticked programs' names, in list order (the list is replaced).
  void GetTargetProgram(std::vector<std::string>& names) const;

 protected:
  FormReplace() = default;
  void Initialize() override;
};

}  // namespace hst
