#include <gtest/gtest.h>
#include "HandlerFixture.h"
#include "gui/PickSnap.h"
namespace {
class ProbeTmp : public tavix::test::HandlerFixture {};
TEST_F(ProbeTmp, Where) {
  BuildChart();
  view->Render();
  for (auto& kv : parts) {
    auto b = kv.second->GetBox();
    tavix::test::P c = Pixel(view, b.center());
    tavix::test::InInputFront(view, [&](tavix::apl::WinView* v) {
      auto hit = gui::PickSpecified<tavix::apl::PlanarObject>(v, c);
      std::string name = "none";
      for (auto& kv2 : parts) if (kv2.second == hit) name = kv2.first;
      for (auto& kv2 : connectors) if (kv2.second == hit) name = kv2.first;
      printf("%s at px %d %d -> %s\n", kv.first.c_str(), c.x, c.y, name.c_str());
    });
  }
}
}
