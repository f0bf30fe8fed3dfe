#include "hst/ListView.h"

namespace hst {

boost::shared_ptr<ListView> ListView::New() {
  return Make(new ListView());
}

ListView::ListView() {
  SetSize(hst::Size(160, 200));
}

void ListView::AddItem(const std::string& text, int image_index) {
  ListViewItem item;
  item.Text = text;
  item.ImageIndex = image_index;
  m_items.push_back(item);
}

}  // namespace hst
