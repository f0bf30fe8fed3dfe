#pragma once

// Part drawers: the shapes of one part (breakmark box, highlight frame, the part shape, the label) on a
// canvas, in sheet units relative to the panel's top-left corner, drawn at the screen origin and scale
// that the part's scene sets before every draw.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/PartDesign.h"
#include "tavix/base/Geometry2.h"
#include "tavix/base/Interface.h"
#include "tavix/core/Scene.h"
#include "tavix/zere/Canvas.h"
#include "tavix/zere/Rectangle.h"
#include "tavix/zere/Rhombus.h"
#include "tavix/zere/TextBox.h"

namespace tavix {
namespace apl {
namespace pd {

class PartDrawer : public tavix::base::Interface {
 public:
  ~PartDrawer() override;

  // Draws with the marks and the outline that the flags, the selection and the debugging state give.
  virtual void Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) = 0;
  // Picks the shapes as last drawn; the highlight frame never makes the part hit.
  virtual void Pick(tavix::core::Scene::Context& context);
  // The screen pixel of the panel's top-left corner.
  virtual void SetOrigin(const tavix::base::Point2<int>& origin);
  // Pixels per sheet unit (greater than 0).
  virtual void SetScale(double scale);
  // Appends the part shape's outline in panel coordinates.
  virtual void GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const = 0;

  // The flags take effect at the next draw.
  void SetChecked(bool checked);
  bool IsChecked() const { return m_checked; }
  void SetHighlighted(bool highlighted);
  bool IsHighlighted() const { return m_highlighted; }
  boost::shared_ptr<tavix::glps::TextBox> GetTextBox() const { return m_text_box; }
  // Width and height of the root panel: the design's panel size.
  tavix::base::Size2<int> GetSize() const;
  // Sets the label's text and centres it in the panel again.
  void SetText(const std::string& text);
  // The sheet point lies in the breakmark box of a part at origin, widened by margin, borders included.
  bool HitTest(int margin, const tavix::base::Point2<int>& origin,
               const tavix::base::Point2<int>& point) const;
  const tavix::glps::Rectangle& GetBreakmark() const { return *m_breakmark; }
  const tavix::glps::Rectangle& GetHighlightFrame() const { return *m_highlight_frame; }
  const PartDesign& GetDesign() const { return m_design; }

 protected:
  explicit PartDrawer(const PartDesign& design);

  // A text box in the design's font with the label, the design's font size, text colour and background.
  boost::shared_ptr<tavix::glps::TextBox> CreateTextBox(const std::string& label) const;
  // Places the shape centred on the panel.
  void CenterInPart(tavix::glps::RegionShape& shape) const;
  // The selection colour, 2 wider than the design's outline.
  tavix::glps::Stroke GetSelectionStroke() const;
  // Shows or hides the breakmark and the highlight frame.
  void UpdateMarks(bool debugging);
  // Makes the label and appends it last; the concrete constructors call it after adding their shape.
  void AddTextBox(const std::string& label);
  // Gives the shape the panel size and the design's outline and fill, and appends it.
  void AddPartShape(const boost::shared_ptr<tavix::glps::RegionShape>& shape);
  // Marks, the shape's outline for the selection state, then the canvas.
  void DrawWithOutline(tavix::core::Scene::Context& context, tavix::glps::RegionShape& shape, bool selected,
                       bool debugging);
  // Appends (0, 0), (0, H), (W, H), (W, 0) of the panel size W x H.
  void AppendPanelRectangle(std::vector<tavix::base::Point2<double> >& vertices) const;
  tavix::glps::Panel& GetPanel() { return m_canvas->GetPanel(); }
  tavix::glps::Canvas& GetCanvas() { return *m_canvas; }

 private:
  bool m_checked;
  bool m_highlighted;
  PartDesign m_design;
  boost::shared_ptr<tavix::glps::Rectangle> m_highlight_frame;
  boost::shared_ptr<tavix::glps::Rectangle> m_breakmark;
  boost::shared_ptr<tavix::glps::TextBox> m_text_box;
  boost::shared_ptr<tavix::glps::Canvas> m_canvas;
};

// A rectangle whose short sides are half circles.
class TerminatorDrawer : public PartDrawer {
 public:
  TerminatorDrawer(const std::string& label, const PartDesign& design);
  ~TerminatorDrawer() override;
  void Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) override;
  void GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const override;

 private:
  boost::shared_ptr<tavix::glps::Rectangle> m_shape;
};

// A rectangle.
class ProcessDrawer : public PartDrawer {
 public:
  ProcessDrawer(const std::string& label, const PartDesign& design);
  ~ProcessDrawer() override;
  void Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) override;
  void GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const override;

 private:
  boost::shared_ptr<tavix::glps::Rectangle> m_shape;
};

// A rectangle with two inner vertical bars in the outline's colour.
class PredProcessDrawer : public PartDrawer {
 public:
  PredProcessDrawer(const std::string& label, const PartDesign& design);
  ~PredProcessDrawer() override;
  void Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) override;
  void GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const override;
  const tavix::glps::Rectangle& GetLeftBar() const { return *m_left_bar; }
  const tavix::glps::Rectangle& GetRightBar() const { return *m_right_bar; }

 private:
  boost::shared_ptr<tavix::glps::Rectangle> m_left_bar;
  boost::shared_ptr<tavix::glps::Rectangle> m_right_bar;
  boost::shared_ptr<tavix::glps::Rectangle> m_shape;
};

// A rhombus.
class DecisionDrawer : public PartDrawer {
 public:
  DecisionDrawer(const std::string& label, const PartDesign& design);
  ~DecisionDrawer() override;
  void Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) override;
  void GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const override;

 private:
  boost::shared_ptr<tavix::glps::Rhombus> m_shape;
};

}  // namespace pd
}  // namespace apl
}  // namespace tavix
