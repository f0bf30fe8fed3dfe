#pragma once

// The parts of a PartGrid (PlainParts.h) in a task view: process parts of the grid's size, fill, stroke
// and label font, labelled and placed as the plain program draws them, so that both draw one picture.

#include <memory>
#include <vector>

#include <boost/make_shared.hpp>

#include "PlainParts.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartDesign.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/apl/other/EndInfo.h"
#include "tavix/core/Repository.h"

namespace tavix {
namespace bench {

// Adds the grid's parts to the view's document and scenes, each at its origin moved by offset.
inline void AddGridParts(tavix::apl::WinView& view, const PartGrid& grid,
                         const tavix::base::Vector2<int>& offset = tavix::base::Vector2<int>(0, 0)) {
  tavix::core::Repository& repository = *view.GetDocument()->GetRepository();
  for (int i = 0; i < grid.Count(); ++i) {
    boost::shared_ptr<tavix::apl::other::EndInfo> info = boost::make_shared<tavix::apl::other::EndInfo>();
    info->m_ptype = tavix::apl::PartType::PT_OTHER_END;
    info->m_itype = tavix::apl::ImageType::IT_PROCESS;
    info->m_tag = info->m_comment = PartLabel(i);
    boost::shared_ptr<tavix::apl::PartDesign> design = boost::make_shared<tavix::apl::PartDesign>();
    design->m_panel_size = tavix::base::Size2<int>(grid.part_width, grid.part_height);
    design->m_fill = tavix::glps::Fill(grid.fill);
    design->m_stroke = tavix::glps::Stroke(grid.stroke, grid.stroke_width);
    design->m_text_box.m_font_name = grid.font;
    design->m_text_box.m_font_size = grid.font_size;
    design->m_text_box.m_text_color = grid.text;
    boost::shared_ptr<tavix::apl::Part> part = tavix::apl::Part::New(info, design, view.GetSketchPlane());
    part->SetOrigin(grid.Origin(i) + offset);
    part->SetZOrder(repository.Add(part));
    view.GetVEScenes()->Add(part);
  }
}

// Takes the parts that the view supplied (its start part) out of its scenes, and out of its document too
// when from_document.
inline void RemoveSuppliedParts(tavix::apl::WinView& view, bool from_document) {
  tavix::core::Repository& repository = *view.GetDocument()->GetRepository();
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  repository.GetAll(entities);
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities) {
    if (tavix::apl::Part* part = dynamic_cast<tavix::apl::Part*>(entity.get())) {
      view.GetVEScenes()->Remove(part);
      if (from_document)
        repository.Remove(part);
    }
  }
}

}  // namespace bench
}  // namespace tavix
