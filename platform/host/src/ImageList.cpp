#include "hst/ListView.h"

#include "hst/Exception.h"

namespace hst {

boost::shared_ptr<ImageList> ImageList::New(const hst::Size& image_size) {
  return boost::shared_ptr<ImageList>(new ImageList(image_size));
}

void ImageList::Add(const boost::shared_ptr<Bitmap>& image) {
  if (!image || image->GetSize() != m_size)
    throw Exception("Argument: the image is not of the list's image size.");
  m_images.push_back(image);
}

}  // namespace hst
