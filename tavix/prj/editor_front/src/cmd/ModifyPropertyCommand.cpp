#include "gui/cmd/ModifyCommands.h"

#include "gui/FrontEndCallbacks.h"
#include "gui/gui_private_api.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Selector.h"

namespace gui {
namespace cmd {

namespace {

// Half the growth, truncated toward zero: the origin moves by it so that the centre stays.
int HalfGrowth(int to, int from) {
  return static_cast<int>(0.5 * (to - from));
}

// r, g, b and alpha of the colour, each part by its flag.
void Apply(tavix::glps::Color& color, const tavix::glps::Color& by, bool rgb, bool alpha) {
  if (rgb) {
    color.rgba.r() = by.rgba.r();
    color.rgba.g() = by.rgba.g();
    color.rgba.b() = by.rgba.b();
  }
  if (alpha)
    color.rgba.a() = by.rgba.a();
}

tavix::apl::WinView* ViewOfFirst(const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts) {
  return parts.empty() ? nullptr : Find(parts.front().get());
}

}  // namespace

ModifyPropertyCommand::ModifyPropertyCommand(const std::vector<boost::shared_ptr<tavix::apl::Part> >& parts,
                                             const PropertyChange& change)
    : ViewCommand(ViewOfFirst(parts)), m_parts(parts), m_change(change) {
  PlanarObjects ordered(parts.begin(), parts.end());
  if (tavix::apl::Document* document = GetDocument())
    SortByEntityId(*document, ordered);
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : ordered) {
    const boost::shared_ptr<tavix::apl::Part> part = boost::static_pointer_cast<tavix::apl::Part>(object);
    m_backups.emplace_back(part, part->GetPartDesign()->Clone());
  }
}

ModifyPropertyCommand::~ModifyPropertyCommand() = default;

void ModifyPropertyCommand::Execute() {
  ViewCommand::Execute();
  ExecuteImpl();
}

void ModifyPropertyCommand::Undo() {
  ViewCommand::Undo();
  for (const auto& backup : m_backups) {
    tavix::apl::Part& part = *backup.first;
    const tavix::apl::PartDesign& old = *backup.second;
    boost::shared_ptr<tavix::apl::PartDesign> d = part.GetPartDesign()->Clone();
    const tavix::base::Vector2<int> shift(HalfGrowth(old.m_panel_size.width(), d->m_panel_size.width()),
                                          HalfGrowth(old.m_panel_size.height(), d->m_panel_size.height()));
    part.SetOrigin(part.GetOrigin() - shift);
    d->m_panel_size = old.m_panel_size;
    d->m_text_box.m_font_size = old.m_text_box.m_font_size;
    d->m_fill.color = old.m_fill.color;
    d->m_text_box.m_bg.color = old.m_text_box.m_bg.color;
    d->m_text_box.m_text_color = old.m_text_box.m_text_color;
    part.SetPartDesign(d);
  }
  Update();
}

void ModifyPropertyCommand::Redo() {
  ViewCommand::Redo();
  ExecuteImpl();
  Update();
}

void ModifyPropertyCommand::ExecuteImpl() {
  const PropertyChange& c = m_change;
  for (const boost::shared_ptr<tavix::apl::Part>& part : m_parts) {
    boost::shared_ptr<tavix::apl::PartDesign> d = part->GetPartDesign()->Clone();
    const tavix::base::Size2<int> size = d->m_panel_size;
    const tavix::base::Vector2<int> shift(c.width_flag ? HalfGrowth(c.size.width(), size.width()) : 0,
                                          c.height_flag ? HalfGrowth(c.size.height(), size.height()) : 0);
    part->SetOrigin(part->GetOrigin() - shift);
    d->m_panel_size = tavix::base::Size2<int>(c.width_flag ? c.size.width() : size.width(),
                                              c.height_flag ? c.size.height() : size.height());
    if (c.font_size_flag)
      d->m_text_box.m_font_size = c.font_size;
    Apply(d->m_fill.color, c.part_color, c.part_color_flag_RGB, c.part_color_flag_A);
    Apply(d->m_text_box.m_bg.color, c.back_color, c.back_color_flag_RGB, c.back_color_flag_A);
    Apply(d->m_text_box.m_text_color, c.text_color, c.text_color_flag_RGB, c.text_color_flag_A);
    part->SetPartDesign(d);
  }
}

void ModifyPropertyCommand::Update() {
  tavix::apl::Selector* selector = tavix::apl::DocumentManager::Instance()->GetSelector();
  selector->Clear(true);
  for (const boost::shared_ptr<tavix::apl::Part>& part : m_parts)
    selector->Add(part, m_win_view);
  FrontEndCallbacks::UpdateMenu();
}

}  // namespace cmd
}  // namespace gui
