#pragma once

#include "tests/support/driver/stage.h"
#include "ui/basic/hosted.h"
#include "ui/kit.h"

#include <QAccessible>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace quarn::test {

inline Element button(const QString& label, Callback onTap = [] {}) {
    return Pressable{.onTap = std::move(onTap), .child = Padding{8, Text{label}}};
}

inline Element field(const QString& name) {
    return Hosted{.create = [] { return new QLineEdit; },
                  .configure = [name](QWidget& widget) { widget.setAccessibleName(name); }};
}

/// A rectangle that the driver can find and measure.
inline Element block(const QString& name, std::optional<double> width = {},
                     std::optional<double> height = {}) {
    return Semantics{{Role::image, name}, SizedBox{width, height}};
}

/// The interface of the item of the accessibility tree with this name.
inline QAccessibleInterface* itemNamed(QAccessibleInterface& root, const QString& name) {
    for (int index = 0; index < root.childCount(); ++index)
        if (QAccessibleInterface* item = root.child(index); item->text(QAccessible::Name) == name)
            return item;
    return nullptr;
}

/// `field` at 100 in a list below a header 60 high, in a window 300 high.
inline Element belowHeader(ScrollController& scroll, Element field) {
    return Column{
        SizedBox{kInfinite, 60, button("Kopf")},
        Expanded{ScrollView{.controller = &scroll,
                            .child = Column{SizedBox{{}, 100}, field, SizedBox{{}, 1000}}}},
    };
}

/// Shows its name and how often it has been tapped.
struct Counter {
    QString name;

    StatePtr createState() const;
};

class CounterState : public State<Counter> {
    Element build() override {
        return button(props().name + QString::number(m_taps),
                      [this] { setState(m_taps, m_taps + 1); });
    }

    int m_taps = 0;
};

inline StatePtr Counter::createState() const {
    return std::make_unique<CounterState>();
}

} // namespace quarn::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    PrintTo(QRectF(rect), out);
}
QT_END_NAMESPACE
