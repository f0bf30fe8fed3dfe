#pragma once

// The events that the host's forms raise for the editor, in the event hub's order:
// X(name, sender type, argument type), types of namespace hst. The host's event hook, the hub's
// forwarder and the hub's own events are made from this list. The main window's messages are not in it
// (the hook passes the main form with the message, the hub the message only).
#define HST_FORM_EVENTS(X)                         \
  X(TaskClosing, Control, FormClosingEventArgs)    \
  X(TaskActivated, Control, EventArgs)             \
  X(TaskScroll, Control, ScrollEventArgs)          \
  X(TaskPaint, Control, PaintEventArgs)            \
  X(TaskResize, Control, EventArgs)                \
  X(TaskMouseDoubleClick, Control, MouseEventArgs) \
  X(TaskDragDrop, Control, DragEventArgs)          \
  X(TaskDragEnter, Control, DragEventArgs)         \
  X(TaskDragOver, Control, DragEventArgs)          \
  X(TaskDragLeave, Control, EventArgs)             \
  X(TaskMouseEnter, Control, EventArgs)            \
  X(TaskMouseDown, Control, MouseEventArgs)        \
  X(TaskMouseMove, Control, MouseEventArgs)        \
  X(TaskMouseUp, Control, MouseEventArgs)          \
  X(TaskMouseWheel, Control, MouseEventArgs)       \
  X(TaskKeyDown, Control, KeyEventArgs)            \
  X(MainToolChanged, Component, EventArgs)         \
  X(MainTick, Control, EventArgs)                  \
  X(MainClosing, Control, FormClosingEventArgs)    \
  X(MainResize, Control, EventArgs)
