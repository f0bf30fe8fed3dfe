#pragma once

// The goal of every benchmark that has one, in one place: the largest median ratio (ours / baseline)
// that it may show, and the figure that ratio measures. The summary of BenchRatio.h prints them beside
// the results. A benchmark's name matches an entry when it equals it or continues it with "/" (sizes).

#include <cstring>
#include <string>

namespace tavix {
namespace bench {

struct Goal {
  const char* benchmark;
  double ratio;
  const char* figure;
};

inline const Goal* FindGoal(const std::string& name) {
  static const Goal s_goals[] = {
      {"BM_Canvas", 1.1, "labelled canvas / plain GL batched across parts"},
      {"BM_CanvasShapesOnly", 1.15, "canvas shapes / plain GL batched across parts"},
      {"BM_ViewRender", 1.3, "task view render / plain program of the same picture"},
      {"BM_OpenDesignInView", 1.3, "open in a task view / the design-file step alone"},
      {"BM_LoadRepository", 1.2, "checked input archive / Boost's input archive"},
      {"BM_WriteChart", 2.0,
       "controller program saved as the product does / same lines streamed and flushed"},
      {"BM_CopyDataRoundTrips", 3.0, "link round trip in one process / socket pair"},
      {"BM_CopyDataRoundTripsTwoProcesses", 2.0, "link round trip to another process / socket pair"},
      {"BM_TaskImages", 1.2, "task images saved / the same pages drawn, read back, encoded, written plainly"},
      {"BM_UndoRedoPaste", 1.5, "undo + redo of a paste / the paste"},
      {"BM_UndoRedoDelete", 1.5, "undo + redo of deleting the pasted parts / the paste"},
      {"BM_PanZoom", 1.5, "render of a mostly off-screen chart / plain render of the visible parts"},
      {"BM_DragWithConnectors", 1.3, "drag step of 50 connected parts / one render"},
      {"BM_InputMerge", 1.2, "merge of ten changes into 100 programs of 50 parts / opening and saving them"},
      {"BM_PartDragOverStep", 1.2, "drag-over step of a part from a list over 500 parts / one render"},
      {"BM_DebugStart", 2.0, "debug start over 100 programs of 10 marks / loading the 100 programs"},
      {"BM_SelectionDragStep", 1.2, "selection-mode drag step of 500 of 1,000 connected parts / one render"},
      {"BM_RenameCalledProgram", 1.2,
       "rename of a program that 100 others call / its files renamed and the programs loaded, changed and "
       "saved directly"},
  };
  for (const Goal& goal : s_goals) {
    const std::size_t n = std::strlen(goal.benchmark);
    if (name.compare(0, n, goal.benchmark) == 0 && (name.size() == n || name[n] == '/'))
      return &goal;
  }
  return nullptr;
}

}  // namespace bench
}  // namespace tavix
