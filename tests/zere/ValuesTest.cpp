#include <gtest/gtest.h>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <sstream>
#include <string>

#include "tavix/zere/ValueSerialization.h"
#include "tavix/zere/Values.h"
#include "tavix/zere/Zere.h"

using tavix::base::Color3;
using tavix::base::Color4;
using tavix::glps::Color;
using tavix::glps::Fill;
using tavix::glps::Stroke;

namespace {

typedef Color4<unsigned char> C4;

template <class T>
std::string Save(const T& value) {
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("value", value);
  }
  return out.str();
}

template <class T>
T Load(const std::string& text) {
  std::istringstream in(text);
  boost::archive::xml_iarchive ar(in);
  T value;
  ar >> boost::serialization::make_nvp("value", value);
  return value;
}

// The element names of an archive after the root "value", in document order.
std::string ElementNames(const std::string& xml) {
  std::string names;
  std::string::size_type at = xml.find("<value");
  while ((at = xml.find('<', at + 1)) != std::string::npos) {
    if (xml[at + 1] == '/')
      continue;
    const std::string::size_type end = xml.find_first_of(" >", at);
    names += xml.substr(at + 1, end - at - 1) + " ";
  }
  return names;
}

}  // namespace

TEST(ValuesTest, ConstructionAndDefaults) {
  EXPECT_EQ(C4(0, 0, 0, 0), Color().rgba);
  EXPECT_EQ(C4(10, 20, 30, 255), Color(Color3<unsigned char>(10, 20, 30)).rgba);
  EXPECT_EQ(C4(1, 2, 3, 4), Color(C4(1, 2, 3, 4)).rgba);

  const C4 c(1, 2, 3, 4);
  const unsigned char* p = c.ptr();
  EXPECT_EQ(1, p[0]);
  EXPECT_EQ(2, p[1]);
  EXPECT_EQ(3, p[2]);
  EXPECT_EQ(4, p[3]);

  EXPECT_EQ(Color(), Fill().color);
  EXPECT_EQ(Color(c), Fill(Color(c)).color);

  struct {
    Stroke stroke;
    C4 color;
    int width;
  } const strokes[] = {
      {Stroke(), C4(0, 0, 0, 0), 1},
      {Stroke(Color(c)), c, 1},
      {Stroke(Color(c), 0), c, 0},
      {Stroke(Color(c), -3), c, -3},  // unchecked here; shapes refuse it
  };
  for (const auto& s : strokes) {
    EXPECT_EQ(s.color, s.stroke.color.rgba);
    EXPECT_EQ(s.width, s.stroke.width);
  }

  Stroke copy;
  copy = Stroke(Color(c), 7);
  EXPECT_EQ(Stroke(Color(c), 7), copy);
}

TEST(ValuesTest, ArchiveElementsAndRoundTrip) {
  const Color color(C4(10, 200, 30, 128));
  const std::string color_xml = Save(color);
  EXPECT_EQ("Color4u red green blue alpha ", ElementNames(color_xml));
  EXPECT_NE(std::string::npos, color_xml.find("<red>10</red>"));
  EXPECT_NE(std::string::npos, color_xml.find("<alpha>128</alpha>"));
  EXPECT_NE(std::string::npos, color_xml.find("version=\"0\""));
  EXPECT_EQ(color, Load<Color>(color_xml));

  const Fill fill(color);
  EXPECT_EQ("color Color4u red green blue alpha ", ElementNames(Save(fill)));
  EXPECT_EQ(fill, Load<Fill>(Save(fill)));

  const Stroke stroke(color, 3);
  const std::string stroke_xml = Save(stroke);
  EXPECT_EQ("color Color4u red green blue alpha width ", ElementNames(stroke_xml));
  EXPECT_NE(std::string::npos, stroke_xml.find("<width>3</width>"));
  EXPECT_EQ(stroke, Load<Stroke>(stroke_xml));
}

TEST(ValuesTest, ModuleSettingsKeepTheLastValue) {
  namespace zere = tavix::zere;
  EXPECT_EQ(0.7, zere::GetLimitScaleForTextRendering());
  EXPECT_EQ(-1.0, zere::GetCurrentScale());
  int x = 0, y = 0;
  zere::GetViewPortMargin(x, y);
  EXPECT_EQ(1, x);
  EXPECT_EQ(1, y);

  zere::SetLimitScaleForTextRendering(0);
  zere::SetViewPortMargin(5, 7);
  zere::SetCurrentScale(2.5);
  EXPECT_EQ(0.0, tavix::glps::GetLimitScaleForTextRendering());
  tavix::glps::GetViewPortMargin(x, y);
  EXPECT_EQ(5, x);
  EXPECT_EQ(7, y);
  EXPECT_EQ(2.5, tavix::glps::GetCurrentScale());
}
