#pragma once

class QAccessibleInterface;
class QObject;

namespace quarn {

/// The interface of a text editor that a node hosts: a line edit or a text edit. Unlike Qt's own,
/// it reports only the part of the editor that is in view. Null for anything else.
QAccessibleInterface* createAccessibleEditor(QObject* object);

/// Has the events that tell screen readers of a change of a password field's text carry its mask,
/// where Qt's line edit puts what was typed. Keeps to any handler of events installed before.
void maskPasswordEvents();

} // namespace quarn
