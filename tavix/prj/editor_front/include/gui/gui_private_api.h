#pragma once

// The edit verbs through which input handlers, menus and dialogs change a chart: each builds one
// command and executes it in the document manager's open session. None of them commits: the caller
// commits once per user action, and only when the session's command count grew. Beside them: the
// selection-level delete, copy and paste, and the order of part types in the part lists.

#include <set>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfo.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/apl/TaskInfo.h"
#include "tavix/base/Geometry2.h"
#include "tavix/zere/Values.h"

namespace tavix {
namespace apl {
class Document;
class WinView;
}  // namespace apl
}  // namespace tavix

namespace gui {

typedef std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > PlanarObjects;
// Membership only; walks go in ascending entity id.
typedef std::set<const tavix::apl::PlanarObject*> PlanarObjectSet;

// The first registered view whose document holds the object; null when none.
tavix::apl::WinView* Find(const tavix::apl::PlanarObject* object);
// The first registered view that shows the document; null when none.
tavix::apl::WinView* Find(tavix::apl::Document* document);

// Sorts objects of the document by ascending entity id; objects it does not hold go last, in their order.
void SortByEntityId(tavix::apl::Document& document, PlanarObjects& objects);

void Put(const boost::shared_ptr<tavix::apl::PlanarObject>& object, tavix::apl::WinView* win_view);
void Put(const PlanarObjects& objects, tavix::apl::WinView* win_view);
// In the view of the first object ("[ win_view ]" when none); nothing for no objects.
void Delete(const PlanarObjects& objects);
void Translate(const boost::shared_ptr<tavix::apl::PlanarObject>& object,
               const tavix::base::Vector2<int>& dir);
void Translate(const PlanarObjects& objects, const tavix::base::Vector2<int>& dir, bool flag);
void ModifySrc(const boost::shared_ptr<tavix::apl::Connector>& connector,
               const tavix::apl::ConnectorTerminal& prev, tavix::apl::Connector::Type current_type,
               const tavix::apl::ConnectorTerminal& current);
void ModifyDst(const boost::shared_ptr<tavix::apl::Connector>& connector,
               const tavix::apl::ConnectorTerminal& prev, const tavix::apl::ConnectorTerminal& current,
               bool after_selection);
void InsertNode(const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id,
                const tavix::base::Point2<int>& node);
void TranslateNode(const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id,
                   const tavix::base::Vector2<int>& dir, bool after_selection);
void RemoveNode(const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id);
void ModifyParameter(tavix::apl::Document* document, const tavix::apl::TaskInfo& info);
void ModifyParameter(const boost::shared_ptr<tavix::apl::Part>& part,
                     const boost::shared_ptr<tavix::apl::PartInfo>& info);
void ModifyTaskName(tavix::apl::Document* document, const std::string& new_task_name);
// Nothing for no parts.
void ModifyProperty(const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts,
                    const tavix::base::Size2<int>& size, bool width_flag, bool height_flag, int font_size,
                    bool font_size_flag, const tavix::glps::Color& part_color, bool part_color_flag_RGB,
                    bool part_color_flag_A, const tavix::glps::Color& back_color, bool back_color_flag_RGB,
                    bool back_color_flag_A, const tavix::glps::Color& text_color, bool text_color_flag_RGB,
                    bool text_color_flag_A);

// The selection holds a connector or a part other than the start part.
bool ValidDeleteExists();
// Deletes the selection except the start part, with every connector left without its source or target,
// as one command, and clears the selection; nothing without a selection view or anything deletable.
void DeleteSelected();
// The terminal is a part end on a part of the set, or a connector end on a connector of the set.
bool CheckReferencing(const tavix::apl::ConnectorTerminal& terminal, const PlanarObjectSet& set);
// Either end of the connector references the set.
bool CheckReferencing(const tavix::apl::Connector& connector, const PlanarObjectSet& set);
// The copy rules leave something of the selection.
bool ValidCopyExists();
// The selection (ascending id) becomes the clipboard's content; the paste counter starts again.
void CopySelected();
// Puts fresh copies of the clipboard into the view, selected: at the view pixel position (snapped to
// the grid when it is on), else one step further than the last paste from the menu.
void PasteSelected(tavix::apl::WinView* win_view, const tavix::base::Point2<int>* position);

// The position of the part type in its category's part list.
int GetPartOrder(int part_type);

}  // namespace gui
