#pragma once

// The process-wide editor settings: grid and snapping, the views' colours, the default part design and
// the part groups, the connector designs, user-interface flags and tool-strip positions. Loaded from and
// saved to "config.xml" (an XML archive with the root "SettingImpl").

#include <string>
#include <vector>

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include "tavix/apl/ConnectorDesign.h"
#include "tavix/apl/PartDesign.h"
#include "tavix/apl/PartType.h"
#include "tavix/base/Geometry2.h"
#include "tavix/zere/Values.h"

namespace tavix {
namespace apl {

// Every design getter returns a new copy. A group index outside the groups throws std::out_of_range.
class Setting : private boost::noncopyable {
 public:
  // The settings, created with their defaults on the first call; the default font name must be
  // registered before (SetDefaultFontname).
  static Setting* Instance();
  // Destroys the settings (Terminate); a later Instance makes new ones with the defaults.
  static void Destroy();

  // Reads the settings file at path, which a later Save writes to. A missing or empty file gives false
  // and changes nothing. A file that cannot be read completely, has a newer class version or holds
  // inconsistent groups gives false (logged), changes nothing, and is renamed to path + ".bad".
  virtual bool Load(const std::string& path) = 0;
  // Writes the settings atomically to the path of the last Load; false (logged) on failure.
  virtual bool Save() = 0;
  virtual tavix::glps::Color GetViewBackgroundColor(bool normal) = 0;
  virtual tavix::glps::Stroke GetFrameStroke() = 0;
  virtual tavix::glps::Color GetGridColor() = 0;
  // The design for a new part of the type: its group's design, else the default design as stored.
  virtual boost::shared_ptr<PartDesign> GetPartDesign(PartType::Value type) = 0;
  // The default design with the group's fill, text colour and text background.
  virtual boost::shared_ptr<PartDesign> GetGroupDesign(int group) = 0;
  // The default design with the current default font name.
  virtual boost::shared_ptr<PartDesign> GetDefaultDesign() = 0;
  // Take the fill, text colour and text background of design.
  virtual void SetGroupDesign(boost::shared_ptr<PartDesign> design, int group) = 0;
  virtual void SetDefaultDesign(boost::shared_ptr<PartDesign> design) = 0;
  virtual std::vector<PartType::Value> GetPartGroup(int group) = 0;
  virtual void SetPartGroup(std::vector<PartType::Value> types, int group) = 0;
  virtual std::string GetPartGroupName(int group) = 0;
  virtual void SetPartGroupName(std::string name, int group) = 0;
  virtual int GetPartGroupCount() = 0;
  virtual tavix::glps::Color GetSelectionColor() = 0;
  virtual tavix::glps::Color GetCheckedBreakmarkColor() = 0;
  virtual tavix::base::Size2<int> GetBreakmarkSize() = 0;
  virtual tavix::glps::Color GetHighlightColor() = 0;
  virtual void SetHighlightColor(tavix::glps::Color color) = 0;
  // The highlight colour of parts while the debugger runs a program.
  virtual tavix::glps::Color GetHighlightedPartColor0() = 0;
  // The highlight colour once the debugger's program ends; also the initial one.
  virtual tavix::glps::Color GetHighlightedPartColor1() = 0;
  // A copy of the design of normal connectors (the successor line of a part that is not a decision).
  virtual boost::shared_ptr<ConnectorDesign> GetConnectorDesign0() = 0;
  // With the current default font name and the true-branch caption.
  virtual boost::shared_ptr<ConnectorDesign> GetConnectorDesign1() = 0;
  // With the current default font name and the false-branch caption.
  virtual boost::shared_ptr<ConnectorDesign> GetConnectorDesign2() = 0;
  virtual tavix::glps::Color GetConnectorNodeColor() = 0;
  virtual tavix::glps::Color GetMarkedNodeColor() = 0;
  virtual double GetNodeMarkRatio() = 0;
  virtual tavix::glps::Color GetSnapLineColor() = 0;
  virtual tavix::glps::Color GetSnapMarkColor() = 0;
  virtual double GetGridPitch() = 0;
  virtual void SetGridPitch(double pitch) = 0;
  // The grid snap distance of a point (connector nodes and ends): grid pitch x snap rate 0.
  virtual double GetGridSnapDistance0() = 0;
  // The grid snap distance of a box (dragged parts): grid pitch x snap rate 1.
  virtual double GetGridSnapDistance1() = 0;
  virtual double GetSnapLinesSnapRange() = 0;
  virtual int GetPickAperture() = 0;
  virtual bool IsTestMenuVisible() = 0;
  virtual void SetDefaultPartSize(int width, int height) = 0;
  virtual int GetDefaultPartWidth() = 0;
  virtual int GetDefaultPartHeight() = 0;
  virtual void SetDefaultFontSize(int size) = 0;
  virtual int GetDefaultFontSize() = 0;
  virtual void SetInquireStartup(bool inquire) = 0;
  virtual bool GetInquireStartup() = 0;
  virtual void SetAutoOpenParamWnd(bool open) = 0;
  virtual bool GetAutoOpenParamWnd() = 0;
  // Index 0 to 7 names tool strip 1 to 8; any other index is ignored.
  virtual void SetToolStripPos(int index, tavix::base::Point2<int> pos) = 0;

 protected:
  Setting() = default;
  // Not virtual: the settings are destroyed through their implementation (Destroy).
  ~Setting() = default;
};

}  // namespace apl
}  // namespace tavix
