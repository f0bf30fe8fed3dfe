#include "HostFixture.h"
#include "fixtures/PartImageProbes.h"
#include "hst/Bitmap.h"
#include "hst/Exception.h"

namespace tavix {
namespace test {
namespace {

// The four part images: a 64 x 32 bitmap filled white, black outlines, the part colour as fill.
boost::shared_ptr<hst::Bitmap> PartImage(int image_type, const hst::Color& fill) {
  boost::shared_ptr<hst::Bitmap> bmp = hst::Bitmap::New(64, 32);
  boost::shared_ptr<hst::Graphics> g = hst::Graphics::FromImage(bmp);
  g->Clear(hst::Color::White());
  const hst::Pen pen(hst::Color::Black());
  const hst::SolidBrush brush(fill);
  switch (image_type) {
    case 0:
      g->FillEllipse(brush, 0, 0, 20, 31);
      g->DrawEllipse(pen, 0, 0, 20, 31);
      g->FillEllipse(brush, 42, 0, 20, 31);
      g->DrawEllipse(pen, 42, 0, 20, 31);
      g->DrawRectangle(pen, 10, 0, 42, 31);
      g->FillRectangle(brush, 10, 1, 43, 30);
      break;
    case 1:
    case 2:
      g->FillRectangle(brush, 0, 0, 63, 31);
      g->DrawRectangle(pen, 0, 0, 63, 31);
      if (image_type == 2)
        g->DrawRectangle(pen, 10, 0, 42, 31);
      break;
    default: {
      const std::vector<hst::Point> diamond = {{31, 0}, {62, 15}, {31, 31}, {0, 15}};
      g->FillPolygon(brush, diamond);
      g->DrawPolygon(pen, diamond);
    }
  }
  return bmp;
}

TEST(RasterTest, ThePartImageShapesAtCornersEdgesAndCentre) {
  const hst::Color F = hst::Color::FromArgb(255, 10, 200, 30);
  const hst::Color W = hst::Color::White();
  const hst::Color K = hst::Color::Black();
  for (const PartImageProbe& p : kPartImageProbes) {
    const hst::Color expected = p.expected == 'K' ? K : p.expected == 'W' ? W : F;
    const boost::shared_ptr<hst::Bitmap> bmp = PartImage(p.image_type, F);
    EXPECT_EQ(expected.ToArgb(), bmp->GetPixel(p.x, p.y).ToArgb())
        << "image type " << p.image_type << " at (" << p.x << ", " << p.y << ")";
  }
}

TEST(RasterTest, ClippingTextsAndBounds) {
  boost::shared_ptr<hst::Bitmap> bmp = hst::Bitmap::New(4, 3);
  boost::shared_ptr<hst::Graphics> g = hst::Graphics::FromImage(bmp);
  EXPECT_EQ(0u, bmp->GetPixel(0, 0).ToArgb());
  // Shapes reaching beyond the bitmap are clipped.
  g->FillRectangle(hst::SolidBrush(hst::Color::Black()), -10, -10, 100, 100);
  EXPECT_EQ(hst::Color::Black(), bmp->GetPixel(3, 2));
  g->DrawString("未選択", hst::Font("MS UI Gothic", 13), hst::SolidBrush(hst::Color::Gray()), 30, 2);
  ASSERT_EQ(1u, bmp->Texts().size());
  EXPECT_EQ("未選択", bmp->Texts()[0].Text);
  EXPECT_EQ("MS UI Gothic", bmp->Texts()[0].Font.Name);
  EXPECT_EQ(30.0f, bmp->Texts()[0].X);
  EXPECT_THROW(bmp->GetPixel(4, 0), hst::Exception);
  EXPECT_THROW(hst::Bitmap::New(0, 5), hst::Exception);
}

}  // namespace
}  // namespace test
}  // namespace tavix
