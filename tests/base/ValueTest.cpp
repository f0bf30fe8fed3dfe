#include <gtest/gtest.h>

#include <boost/archive/xml_oarchive.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cmath>
#include <sstream>
#include <string>

#include "fixtures/CatchException.h"
#include "tavix/base/ValueSerialization.h"
#include "tavix/base/XmlIArchive.h"

namespace {

using namespace tavix::base;

TEST(Box2, NullBoxPointsAndIncludes) {
  Box2<int> box;
  EXPECT_TRUE(box.is_null());
  box.add(Point2<int>(3, 4));
  EXPECT_FALSE(box.is_null());
  EXPECT_EQ(Point2<int>(3, 4), box.lower());
  EXPECT_EQ(Point2<int>(3, 4), box.upper());
  EXPECT_EQ(0, box.width());
  EXPECT_FALSE(box.includes(Point2<int>(3, 4)));  // upper edges are outside

  const Box2<int> ten(Point2<int>(0, 0), Point2<int>(10, 10));
  struct {
    Point2<int> p;
    bool inside;
  } cases[] = {{{0, 0}, true}, {{9, 9}, true}, {{10, 5}, false}, {{5, 10}, false}, {{-1, 5}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(c.inside, ten.includes(c.p)) << c.p.x << "," << c.p.y;
}

TEST(Box2, NormalisesCornersAddsAndCentres) {
  const Box2<int> b(Point2<int>(5, 1), Point2<int>(2, 7));
  EXPECT_EQ(Point2<int>(2, 1), b.lower());
  EXPECT_EQ(Point2<int>(5, 7), b.upper());
  EXPECT_EQ(3, b.width());
  EXPECT_EQ(6, b.height());

  EXPECT_EQ(Point2<int>(1, 1), Box2<int>(Point2<int>(0, 0), Point2<int>(3, 3)).center());
  EXPECT_EQ(Point2<int>(-1, -1), Box2<int>(Point2<int>(-3, -3), Point2<int>(0, 0)).center());  // toward zero

  Box2<int> grown = b;
  grown.add(Point2<int>(9, 0));
  EXPECT_EQ(Box2<int>(Point2<int>(2, 0), Point2<int>(9, 7)), grown);

  Box2<int> merged;
  merged.add(b);  // the empty box is neutral
  EXPECT_EQ(b, merged);
  merged.add(Box2<int>(Point2<int>(-1, 3), Point2<int>(4, 20)));
  EXPECT_EQ(Box2<int>(Point2<int>(-1, 1), Point2<int>(5, 20)), merged);
}

TEST(Vector2, PointArithmeticAndIntegerScaling) {
  const Point2<int> p(7, 3), q(2, 5);
  const Vector2<int> d = p - q;
  EXPECT_EQ(Vector2<int>(5, -2), d);
  EXPECT_EQ(p, q + d);
  EXPECT_EQ(Vector2<int>(15, -6), 3 * d);
  EXPECT_DOUBLE_EQ(5.0, Point2<double>(0, 0).distance(Point2<double>(3, 4)));
}

TEST(Box3, EmptyBoxIsNeutral) {
  const Box3<double> b(Point3<double>(1, 5, -2), Point3<double>(-1, 2, 3));
  EXPECT_EQ(Point3<double>(-1, 2, -2), b.lower());
  Box3<double> a = b;
  a.add(Box3<double>());
  EXPECT_EQ(b, a);
  Box3<double> e;
  EXPECT_TRUE(e.is_null());
  e.add(b);
  EXPECT_EQ(b, e);
}

void ExpectNear(const Point3<double>& expected, const Point3<double>& actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-12);
  EXPECT_NEAR(expected.y, actual.y, 1e-12);
  EXPECT_NEAR(expected.z, actual.z, 1e-12);
}

TEST(Quat4, RotationIgnoresTheAxisLength) {
  const Quat4<double> q = Quat4<double>::FromAxisAngle(Point3<double>(0, 0, 2), M_PI / 2);
  ExpectNear(Point3<double>(0, 1, 0), q.rotate(Point3<double>(1, 0, 0)));

  // The matrix, scaled by the norm, does the same in homogeneous coordinates.
  double m[16];
  q.GetMatrix(m);
  const double n = m[15];
  ExpectNear(Point3<double>(0, 1, 0), Point3<double>(m[0] / n, m[4] / n, m[8] / n));
}

TEST(Cacosys3, LocalOfWorldIsIdentityAndMatrixAgrees) {
  const Cacosys3<double> frame(Rotation3<double>(Point3<double>(1, 2, 3), 0.7), Point3<double>(4, -5, 6));
  const Point3<double> p(0.5, -1.5, 2.0);
  ExpectNear(p, frame.ToLocal(frame.ToWorld(p)));

  double m[16];
  frame.GetWorldToLocalMatrix(m);
  const Point3<double> w = frame.ToWorld(p);
  const double h = m[15];
  ExpectNear(p, Point3<double>((m[0] * w.x + m[1] * w.y + m[2] * w.z + m[3]) / h,
                               (m[4] * w.x + m[5] * w.y + m[6] * w.z + m[7]) / h,
                               (m[8] * w.x + m[9] * w.y + m[10] * w.z + m[11]) / h));
}

TEST(Color4, ComponentsAreContiguous) {
  Color4<unsigned char> c(1, 2, 3, 4);
  const unsigned char* p = c.ptr();
  EXPECT_EQ(1, p[0]);
  EXPECT_EQ(4, p[3]);
  c.a() = 9;
  EXPECT_EQ(9, c.ptr()[3]);
  EXPECT_EQ(Color4<unsigned char>(0, 0, 0, 0), Color4<unsigned char>());
}

// Values as the design file stores them.
struct Values {
  Point2<int> point{3, -4};
  Size2<int> size{640, 480};
  Box2<int> box{Point2<int>(1, 2), Point2<int>(30, 40)};
  Point3<double> point3{0.5, -1.25, 8};
  Cacosys3<double> frame{Rotation3<double>(Quat4<double>(0.1, 0.2, 0.3, 0.9)), Point3<double>(7, 8, 9)};
  Color4<unsigned char> color{255, 0, 128, 7};

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_NVP(point);
    ar& BOOST_SERIALIZATION_NVP(size);
    ar& BOOST_SERIALIZATION_NVP(box);
    ar& BOOST_SERIALIZATION_NVP(point3);
    ar& BOOST_SERIALIZATION_NVP(frame);
    ar& BOOST_SERIALIZATION_NVP(color);
  }
};

std::string Save(Values& v) {
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("values", v);
  }
  return out.str();
}

Values Load(const std::string& xml) {
  std::istringstream in(xml);
  tavix::base::XmlIArchive ar(in);
  Values v;
  v.point = Point2<int>();
  v.color = Color4<unsigned char>();
  ar >> boost::serialization::make_nvp("values", v);
  return v;
}

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
  const std::string::size_type at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Child element names of node, in order, without attributes.
std::string Children(const boost::property_tree::ptree& node) {
  std::string names;
  for (const auto& child : node) {
    if (child.first == "<xmlattr>")
      continue;
    names += (names.empty() ? "" : " ") + child.first;
  }
  return names;
}

TEST(ValueArchive, ElementNamesInOrder) {
  Values v;
  std::istringstream in(Save(v));
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(in, tree);
  const auto& values = tree.get_child("boost_serialization.values");
  struct {
    const char* path;
    const char* children;
  } cases[] = {
      {"point", "x y"},           {"size", "x y"},
      {"box", "m_lower m_upper"}, {"box.m_lower", "x y"},
      {"point3", "x y z"},        {"frame", "m_r m_o"},
      {"frame.m_r", "q"},         {"frame.m_r.q", "x y z w"},
      {"frame.m_o", "x y z"},     {"color", "red green blue alpha"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.children, Children(values.get_child(c.path))) << c.path;
  // Colour components are written as numbers.
  EXPECT_EQ("255", values.get<std::string>("color.red"));
  EXPECT_EQ("128", values.get<std::string>("color.blue"));
  EXPECT_EQ("-4", values.get<std::string>("point.y"));
}

TEST(ValueArchive, RoundTripAlsoFromAnOlderHeaderVersion) {
  Values v;
  const std::string xml = Save(v);
  // The archive header, not the XML declaration, carries the library version.
  const std::string::size_type at = xml.find("version=\"", xml.find("<boost_serialization"));
  ASSERT_NE(std::string::npos, at);
  std::string older = xml;
  older.replace(at, older.find('"', at + 9) - at + 1, "version=\"9\"");
  ASSERT_NE(xml, older);
  for (const std::string& text : {xml, older}) {
    const Values r = Load(text);
    EXPECT_EQ(v.point, r.point);
    EXPECT_EQ(v.size, r.size);
    EXPECT_EQ(v.box, r.box);
    EXPECT_EQ(v.point3, r.point3);
    EXPECT_EQ(v.frame, r.frame);
    EXPECT_EQ(v.color, r.color);
  }
}

// A component or coordinate that its type cannot hold is refused, not wrapped.
TEST(ValueArchive, FieldsBeyondTheirTypeAreRefusedWithCode100) {
  Values v;
  const std::string xml = Save(v);
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"<red>255</red>", "<red>300</red>", "red holds 300, which is out of range (0 to 255)"},
      {"<green>0</green>", "<green>256</green>", "green holds 256, which is out of range (0 to 255)"},
      {"<alpha>7</alpha>", "<alpha>-1</alpha>", "alpha holds -1, which is out of range (0 to 255)"},
      {"<y>-4</y>", "<y>3000000000</y>",
       "y holds 3000000000, which is out of range (-2147483648 to 2147483647)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    ASSERT_NE(std::string::npos, xml.find(c.from));
    const Exception e = tavix::test::CatchException([&] { Load(ReplaceFirst(xml, c.from, c.to)); });
    EXPECT_EQ(100, e.code);
    EXPECT_EQ(std::string("invalid value in archive: ") + c.message, e.message);
  }
  EXPECT_EQ(254, Load(ReplaceFirst(xml, "<red>255</red>", "<red>254</red>")).color.r());
  EXPECT_EQ(-2147483647 - 1, Load(ReplaceFirst(xml, "<y>-4</y>", "<y>-2147483648</y>")).point.y);
}

// The header is checked before the library reads it: it compares the signature over the length
// found in the file and asserts on a version that does not fit.
TEST(ValueArchive, HeaderMustBeAnArchiveHeader) {
  Values v;
  const std::string xml = Save(v);
  const std::string signature = "signature=\"serialization::archive\"";
  const std::string version = "version=\"18\"";
  ASSERT_NE(std::string::npos, xml.find(signature));
  ASSERT_NE(std::string::npos, xml.find(version));
  const auto with = [&xml](const std::string& from, const std::string& to) {
    std::string text = xml;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct {
    const char* what;
    std::string text;
  } refused[] = {
      {"longer signature", with(signature, "signature=\"serialization::archive_and_a_long_tail_after_it\"")},
      {"shorter signature", with(signature, "signature=\"serial\"")},
      {"version too large", with(version, "version=\"1844444444\"")},
      {"version not a number", with(version, "version=\"1x\"")},
      {"no archive element", xml.substr(0, xml.find("<boost_serialization"))},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(Load(c.text), boost::archive::archive_exception);
  }
  EXPECT_EQ(v.box, Load(xml).box);
}

}  // namespace
