#pragma once

class QAccessibleInterface;
class QObject;

namespace quarn {

/// The interface of a text editor that a node hosts: a line edit or a text edit. Unlike Qt's own,
/// it reports only the part of the editor that is in view. Null for anything else.
QAccessibleInterface* createAccessibleEditor(QObject* object);

} // namespace quarn
