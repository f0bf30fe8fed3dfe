#pragma once

// The property form of the context menu: the appearance of the selected parts (size, font size,
// colours and their opacities) or, with nothing selected, the page frame of the view. One listener
// lives for one modal showing of the form.

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "hst/EventArgs.h"
#include "hst/Types.h"
#include "tavix/apl/SketchPlane.h"

namespace hst {
class Component;
class DataGridViewCell;
class MainForm;
class PropertyForm;
struct DataGridViewCellEventArgs;
}  // namespace hst

namespace tavix {
namespace apl {
class Part;
class WinView;
}  // namespace apl
}  // namespace tavix

namespace gui {

namespace detail {

// An editor of the property form: it fills the grid and subscribes to it.
class PropertyBase {
 public:
  explicit PropertyBase(const boost::shared_ptr<hst::PropertyForm>& form) : m_prop_form(form) {}
  virtual ~PropertyBase();
  PropertyBase(const PropertyBase&) = delete;
  PropertyBase& operator=(const PropertyBase&) = delete;

  virtual void Initialize() = 0;
  // Removes the subscriptions.
  void Dispose();

 protected:
  // Subscribes the grid's end of edit and cell click and the OK button's click.
  void Subscribe(const boost::function<void(hst::DataGridViewCellEventArgs&)>& end_edit,
                 const boost::function<void(hst::DataGridViewCellEventArgs&)>& click,
                 const boost::function<void()>& ok);
  // A name cell (read-only) and the row's value cell, right-middle aligned.
  void AddRow(const std::string& name, const boost::shared_ptr<hst::DataGridViewCell>& value);
  std::string CellText(int row) const;
  void SetCellText(int row, const std::string& text);

  boost::shared_ptr<hst::PropertyForm> m_prop_form;

 private:
  std::vector<boost::function<void()> > m_unsubscribers;
};

}  // namespace detail

namespace propertylistener__ {

// The appearance of the selected parts. A value or a colour's RGB or opacity is shown and applied only
// where all parts agree or the user set it.
class PartProperty : public detail::PropertyBase {
 public:
  PartProperty(const boost::shared_ptr<hst::PropertyForm>& form,
               const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts);
  void Initialize() override;

 private:
  void CellEndEdit(hst::DataGridViewCellEventArgs& e);
  void CellClicked(hst::DataGridViewCellEventArgs& e);
  void button1_Click();
  // The swatch of a colour row: the colour, or the text "未選択" when its RGB is not common.
  void DrawSwatch(int row, const hst::Color& color, bool flag);

  std::vector<boost::shared_ptr<tavix::apl::Part> > m_parts;
  int m_width = -1;
  int m_height = -1;
  int m_font_size = -1;
  bool m_width_flag = false;
  bool m_height_flag = false;
  bool m_font_size_flag = false;
  hst::Color m_part_color;
  hst::Color m_back_color;
  hst::Color m_text_color;
  bool m_part_color_flag_RGB = false;
  bool m_part_color_flag_A = false;
  bool m_back_color_flag_RGB = false;
  bool m_back_color_flag_A = false;
  bool m_text_color_flag_RGB = false;
  bool m_text_color_flag_A = false;
  // The opacity rows that the user edited (rows 4, 6, 8); the others keep each part's alpha.
  bool m_alpha_edited[3] = {false, false, false};
  int m_part_type = -1;
};

// The page frame of the view: paper, direction and scale.
class FrameProperty : public detail::PropertyBase {
 public:
  FrameProperty(const boost::shared_ptr<hst::PropertyForm>& form, tavix::apl::WinView* view);
  void Initialize() override;

 private:
  void CellEndEdit(hst::DataGridViewCellEventArgs& e);
  void button1_Click();

  tavix::apl::WinView* m_win_view;
  tavix::apl::SketchPlane::FrameSetting m_frame_setting;
};

}  // namespace propertylistener__

class PropertyListener {
 public:
  // A part editor for a selection of parts, a frame editor for an empty selection.
  PropertyListener(const boost::shared_ptr<hst::MainForm>& main_form, tavix::apl::WinView* view);
  ~PropertyListener();
  PropertyListener(const PropertyListener&) = delete;
  PropertyListener& operator=(const PropertyListener&) = delete;

  // The form to show modally.
  boost::shared_ptr<hst::PropertyForm> GetForm() const { return m_prop_form; }
  // Disposes the editor and the form.
  void Dispose();

 private:
  boost::shared_ptr<hst::MainForm> m_main_form;
  tavix::apl::WinView* m_win_view;
  boost::shared_ptr<hst::PropertyForm> m_prop_form;
  boost::shared_ptr<detail::PropertyBase> m_base;
};

}  // namespace gui
