#pragma once

#include <string>
#include <vector>

#include "hst/Bitmap.h"
#include "hst/Control.h"

namespace hst {

// Images of one size for a list view.
class ImageList {
 public:
  static boost::shared_ptr<ImageList> New(const hst::Size& image_size);
  hst::Size ImageSize() const { return m_size; }
  // A bitmap of another size throws hst::Exception.
  void Add(const boost::shared_ptr<Bitmap>& image);
  void Clear() { m_images.clear(); }
  const std::vector<boost::shared_ptr<Bitmap>>& Images() const { return m_images; }

 private:
  explicit ImageList(const hst::Size& size) : m_size(size) {}
  hst::Size m_size;
  std::vector<boost::shared_ptr<Bitmap>> m_images;
};

struct ListViewItem {
  std::string Text;
  int ImageIndex = -1;
};

enum class View { LargeIcon = 0, Details = 1, SmallIcon = 2, List = 3 };

// A list of items with images (a part list: large icons of 64 x 32). Dragging an item starts a drag
// with the item's text (hst::Input).
class ListView : public Control {
 public:
  static boost::shared_ptr<ListView> New();

  const std::vector<ListViewItem>& Items() const { return m_items; }
  void AddItem(const std::string& text, int image_index);
  void ClearItems() { m_items.clear(); }
  const boost::shared_ptr<ImageList>& LargeImageList() const { return m_large_images; }
  void SetLargeImageList(const boost::shared_ptr<ImageList>& list) { m_large_images = list; }
  hst::View GetView() const { return m_view; }
  void SetView(hst::View v) { m_view = v; }

 protected:
  ListView();

 private:
  std::vector<ListViewItem> m_items;
  boost::shared_ptr<ImageList> m_large_images;
  hst::View m_view = hst::View::LargeIcon;
};

// A tool tip: the text it shows and where, for one control at a time.
class ToolTip : public Component {
 public:
  static boost::shared_ptr<ToolTip> New();
  // Shows text at a client point of the control.
  void Show(const std::string& text, const boost::shared_ptr<Control>& control, const Point& point);
  void Hide(const boost::shared_ptr<Control>& control);
  bool IsShown() const { return m_shown; }
  const std::string& ShownText() const { return m_text; }
  Point ShownPoint() const { return m_point; }
  boost::shared_ptr<Control> ShownOn() const { return m_control.lock(); }

 protected:
  ToolTip() = default;
  void DisposeCore() override;

 private:
  bool m_shown = false;
  std::string m_text;
  Point m_point;
  boost::weak_ptr<Control> m_control;
};

}  // namespace hst
