#pragma once

#include "ui/tree/element.h"
#include "ui/tree/geometry.h"

#include <QObject>

#include <optional>
#include <typeinfo>

namespace quarn {

class ActiveRoute;
class Navigator;
class Notifier;
class Overlay;
class RootWidget;
struct ColorScheme;
struct Environment;
struct Theme;

/// The widest that a screen's column of content should be.
inline constexpr double kDesktopMaxScreenWidth = 768;
inline constexpr double optimalMaxScreenWidth = kDesktopMaxScreenWidth;

/// A place in the live tree, with all that its ancestors provide. It lives as long as its element
/// is shown, so callbacks may hold it by reference, and it can own tasks and listeners.
class Context : public QObject {
public:
    const Theme& theme() const;
    const ColorScheme& colors() const;
    /// The theme together with the inherited text style, icon style and text scale.
    const Environment& environment() const;

    /// The nearest navigator, and the outermost one.
    Navigator& navigator() const;
    Navigator& rootNavigator() const;
    /// The page or dialog that this place lies on.
    ActiveRoute& route() const;
    Overlay& overlay() const;
    RootWidget& root() const;

    /// Asking for one of these three rebuilds this place when the answer changes. Within the
    /// pages the window's size is what the bars over them leave (`PagesRoom`); a dialog or sheet
    /// of the outermost navigator, which lies over their band, has the whole window.
    QSizeF windowSize() const;
    bool isALittleWiderScreen() const;
    bool isWideScreen() const;

    /// The value of the nearest `Provide<T>` above; `of` throws if there is none.
    template <class T>
    T& of() const {
        return *static_cast<T*>(requireProvided(typeid(T*)));
    }
    template <class T>
    T* maybeOf() const {
        return static_cast<T*>(findProvided(typeid(T*)));
    }

    /// Call while building: rebuilds this place whenever `notifier` notifies, though not before
    /// the place is shown. Returns its argument.
    template <class T>
    T& watch(T& notifier) const {
        watchNotifier(notifier);
        return notifier; // NOLINT(bugprone-return-const-ref-from-parameter): no temporary, see
                         // below
    }
    /// A temporary would be gone before it could notify.
    template <class T>
    void watch(const T&& notifier) const = delete;
    /// Short for `watch(of<T>())`.
    template <class T>
    T& watch() const {
        return watch(of<T>());
    }

    /// Builds this place again before the next frame, once however often it is called.
    void rebuild() const;
    /// Runs `action` when the frame in the making has been laid out, unless this place is gone.
    void afterLayout(Callback action);

    /// False while covered by another page, hidden by `Visibility`, or the window is hidden.
    bool isShown() const;
    /// Where the last layout put this place.
    QRectF rectInWindow() const;
    /// Scrolls this place into view: as little as needed or, with `alignment`, to that share of
    /// each viewport (0 is its start, 1 its end).
    void ensureVisible(std::optional<double> alignment = {}, bool animated = true) const;

    Node& node() const { return *m_node; }

protected:
    Context() = default;

    Node* m_node = nullptr;

private:
    void* findProvided(const std::type_info& type) const;
    void* requireProvided(const std::type_info& type) const;
    void watchNotifier(const Notifier& notifier) const;
};

} // namespace quarn
