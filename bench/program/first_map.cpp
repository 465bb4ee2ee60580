/*
 * Speaks to the X server through XCB. The constructor connects and asks the root window to report
 * changes to its children; await() then reads those events until one tells of a suitable window.
 * Events queue up from construction on, so the object has to exist before the program under test
 * is started.
 */
#include "bench/program/first_map.h"

#include "core/failure.h"

#include <QDeadlineTimer>

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace quarn::bench {
namespace {

/// Smaller windows are a program's helpers, not what it shows.
constexpr int kLeastSide = 100;

} // namespace

struct FirstMap::Connection {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0;

    ~Connection() {
        if (x)
            xcb_disconnect(x);
    }

    bool isShown(xcb_window_t window) const {
        // The reply is null when the window has already gone, which then counts as not shown. XCB
        // leaves it to the caller to free the reply.
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
        const bool large =
            geometry && geometry->width >= kLeastSide && geometry->height >= kLeastSide;
        std::free(geometry);
        return large;
    }
};

FirstMap::FirstMap(const QString& display) : m_connection(std::make_unique<Connection>()) {
    m_connection->x = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    // xcb_connect returns an object even when it fails. The throw destroys m_connection, whose
    // destructor releases it.
    if (xcb_connection_has_error(m_connection->x))
        throw Failure("Cannot connect to the X server " + display);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection->x)).data;
    m_connection->root = screen->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected = xcb_change_window_attributes_checked(
        m_connection->x, m_connection->root, XCB_CW_EVENT_MASK, &events);
    // Waits for the server's answer, so the selection is in force when the constructor returns.
    std::free(xcb_request_check(m_connection->x, selected));
}

// Defined here because unique_ptr can only delete Connection where the type is complete.
FirstMap::~FirstMap() = default;

bool FirstMap::await(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    pollfd descriptor{xcb_get_file_descriptor(m_connection->x), POLLIN, 0};
    while (!deadline.hasExpired()) {
        // Empties XCB's own queue before each poll(). Waiting for a geometry reply can already
        // have moved events from the socket into that queue, and poll() would not report them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection->x)) {
            // The top bit only marks events that another client sent, so it is masked out.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            const bool found =
                mapped && !map->override_redirect && m_connection->isShown(map->window);
            std::free(event);
            if (found)
                return true;
        }
        // A closed connection makes poll() return at once, so without this the loop would spin
        // until the deadline.
        if (xcb_connection_has_error(m_connection->x))
            return false;
        poll(&descriptor, 1, int(deadline.remainingTime()));
    }
    return false;
}

} // namespace quarn::bench
