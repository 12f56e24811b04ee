// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/WaylandLabelCanvas.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <qpa/qplatformnativeinterface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace kudora {

struct WaylandLabelCanvas::Buffer {
    wl_buffer *buffer = nullptr;
    void *data = nullptr;
    size_t bytes = 0;
    QSize size;
    bool busy = false; // the compositor still reads it
    ~Buffer() {
        if (buffer)
            wl_buffer_destroy(buffer);
        if (data)
            munmap(data, bytes);
    }
};

// Qt's connection, with a queue of this canvas's own so that its events never wait on Qt's.
struct WaylandLabelCanvas::Connection {
    wl_display *display = nullptr;
    QPointer<QWindow> window;
    wl_surface *parent = nullptr; // Qt's
    wl_event_queue *queue = nullptr;
    wl_registry *registry = nullptr;
    wl_compositor *compositor = nullptr;
    wl_subcompositor *subcompositor = nullptr;
    wl_shm *shm = nullptr;
    wl_surface *surface = nullptr;
    wl_subsurface *subsurface = nullptr;
    std::vector<std::unique_ptr<Buffer>> buffers;

    // Qt makes the window's surface anew when it hides it; the old one is then gone.
    bool parentAlive() const {
        QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
        return window && native &&
               native->nativeResourceForWindow(QByteArrayLiteral("surface"), window) == parent;
    }

    ~Connection() {
        buffers.clear();
        if (subsurface)
            wl_subsurface_destroy(subsurface);
        if (surface)
            wl_surface_destroy(surface);
        if (shm)
            wl_shm_destroy(shm);
        if (subcompositor)
            wl_subcompositor_destroy(subcompositor);
        if (compositor)
            wl_compositor_destroy(compositor);
        if (registry)
            wl_registry_destroy(registry);
        if (display) {
            // The text leaves with the canvas, before Qt draws the window again.
            if (parentAlive())
                wl_surface_commit(parent);
            wl_display_flush(display);
        }
        if (queue)
            wl_event_queue_destroy(queue);
    }
};

namespace {

void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t) {
    auto *bind = static_cast<std::function<void(wl_registry *, uint32_t, const char *)> *>(data);
    (*bind)(registry, name, interface);
}
void globalRemove(void *, wl_registry *, uint32_t) {}
const wl_registry_listener kRegistry = {global, globalRemove};

void released(void *data, wl_buffer *) {
    *static_cast<bool *>(data) = false;
}
const wl_buffer_listener kBuffer = {released};

// A cycling colour moves one step of 255 per frame: the text is drawn anew every second step,
// which halves the compositor's work and no eye sees.
bool nearlySame(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) < 2 && std::abs(a.green() - b.green()) < 2 &&
           std::abs(a.blue() - b.blue()) < 2;
}

} // namespace

std::unique_ptr<WaylandLabelCanvas> WaylandLabelCanvas::Create(QWindow *window) {
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!window || !native)
        return nullptr;
    auto wl = std::make_unique<Connection>();
    wl->display = static_cast<wl_display *>(
        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    wl->parent = static_cast<wl_surface *>(
        native->nativeResourceForWindow(QByteArrayLiteral("surface"), window));
    if (!wl->display || !wl->parent)
        return nullptr;
    wl->window = window;
    wl->queue = wl_display_create_queue(wl->display);
    auto *wrapped = static_cast<wl_display *>(wl_proxy_create_wrapper(wl->display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapped), wl->queue);
    wl->registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    Connection &c = *wl;
    std::function<void(wl_registry *, uint32_t, const char *)> bind = [&c](wl_registry *registry,
                                                                           uint32_t name,
                                                                           const char *interface) {
        if (!std::strcmp(interface, wl_compositor_interface.name) && !c.compositor)
            c.compositor = static_cast<wl_compositor *>(
                wl_registry_bind(registry, name, &wl_compositor_interface, 1));
        else if (!std::strcmp(interface, wl_subcompositor_interface.name) && !c.subcompositor)
            c.subcompositor = static_cast<wl_subcompositor *>(
                wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
        else if (!std::strcmp(interface, wl_shm_interface.name) && !c.shm)
            c.shm = static_cast<wl_shm *>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    };
    wl_registry_add_listener(wl->registry, &kRegistry, &bind);
    const int answered = wl_display_roundtrip_queue(wl->display, wl->queue);
    // No more globals are wanted: a later one must not call into this function's frame.
    wl_registry_destroy(wl->registry);
    wl->registry = nullptr;
    if (answered < 0 || !wl->compositor || !wl->subcompositor || !wl->shm)
        return nullptr;
    wl->surface = wl_compositor_create_surface(wl->compositor);
    wl->subsurface = wl_subcompositor_get_subsurface(wl->subcompositor, wl->surface, wl->parent);
    // Its pictures show as they come; its place with the window's next commit.
    wl_subsurface_set_desync(wl->subsurface);
    // The pointer's moves over the text still reach the window, which counts them.
    wl_region *none = wl_compositor_create_region(wl->compositor);
    wl_surface_set_input_region(wl->surface, none);
    wl_region_destroy(none);
    return std::unique_ptr<WaylandLabelCanvas>(new WaylandLabelCanvas(std::move(wl)));
}

WaylandLabelCanvas::WaylandLabelCanvas(std::unique_ptr<Connection> connection)
    : m_wl(std::move(connection)) {}

WaylandLabelCanvas::~WaylandLabelCanvas() = default;

void WaylandLabelCanvas::SetText(const QImage &coverage) {
    m_coverage = coverage.convertToFormat(QImage::Format_Alpha8);
    m_stale = true;
}

void WaylandLabelCanvas::SetClip(const QRect &clip) {
    m_clip = clip;
    m_stale = true;
}

WaylandLabelCanvas::Buffer *WaylandLabelCanvas::freeBuffer() {
    const QSize size = m_coverage.size();
    auto &buffers = m_wl->buffers;
    for (auto it = buffers.begin(); it != buffers.end();) {
        if ((*it)->size == size && !(*it)->busy)
            return it->get();
        // One of an older text's size is not used again.
        it = (*it)->size != size && !(*it)->busy ? buffers.erase(it) : it + 1;
    }
    // Three at most: the one shown, the one the compositor may still read, the next.
    if (buffers.size() >= 3)
        return nullptr;
    auto buffer = std::make_unique<Buffer>();
    const int stride = size.width() * 4;
    buffer->bytes = size_t(stride) * size_t(size.height());
    buffer->size = size;
    const int fd = memfd_create("kudora-saver-text", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (ftruncate(fd, off_t(buffer->bytes)) != 0) {
        close(fd);
        return nullptr;
    }
    buffer->data = mmap(nullptr, buffer->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (buffer->data == MAP_FAILED) {
        buffer->data = nullptr;
        close(fd);
        return nullptr;
    }
    wl_shm_pool *pool = wl_shm_create_pool(m_wl->shm, fd, int32_t(buffer->bytes));
    buffer->buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride,
                                               WL_SHM_FORMAT_ARGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(buffer->buffer, &kBuffer, &buffer->busy);
    buffers.push_back(std::move(buffer));
    return buffers.back().get();
}

void WaylandLabelCanvas::paint(Buffer &buffer, const QPoint &at, const QColor &color) const {
    // Each coverage value's pixel, premultiplied, as the compositor blends it.
    uint32_t pixel[256];
    const uint32_t red = uint32_t(color.red()), green = uint32_t(color.green()),
                   blue = uint32_t(color.blue());
    for (uint32_t a = 0; a < 256; ++a)
        pixel[a] = a << 24 | red * a / 255 << 16 | green * a / 255 << 8 | blue * a / 255;
    const int width = m_coverage.width();
    auto *pixels = static_cast<uint32_t *>(buffer.data);
    // The part of the text inside the clip, in the text's own pixels.
    const QRect inside =
        m_clip.isNull() ? m_coverage.rect() : m_clip.translated(-at) & m_coverage.rect();
    for (int y = 0; y < m_coverage.height(); ++y) {
        uint32_t *row = pixels + size_t(y) * size_t(width);
        std::fill(row, row + width, 0u);
        if (y < inside.top() || y > inside.bottom())
            continue;
        const uchar *alpha = m_coverage.constScanLine(y);
        for (int x = inside.left(); x <= inside.right(); ++x)
            row[x] = pixel[alpha[x]];
    }
}

void WaylandLabelCanvas::hide() {
    if (!m_shown)
        return;
    wl_surface_attach(m_wl->surface, nullptr, 0, 0);
    wl_surface_commit(m_wl->surface);
    m_shown = false;
}

void WaylandLabelCanvas::Frame(const QRect &, const QPoint &at, const QColor &color, bool visible) {
    if (!m_wl->parentAlive())
        return;
    // The buffers the compositor has let go of.
    wl_display_dispatch_queue_pending(m_wl->display, m_wl->queue);
    const QRect box(at, m_coverage.size());
    if (!visible || m_coverage.isNull() || (!m_clip.isNull() && !m_clip.intersects(box))) {
        hide();
        wl_display_flush(m_wl->display);
        return;
    }
    // Only a text cut by the clip looks different at another place.
    const bool cut = !m_clip.isNull() && !m_clip.contains(box);
    if (!m_shown || m_stale || !nearlySame(color, m_color) || (cut && at != m_at)) {
        if (Buffer *buffer = freeBuffer()) {
            paint(*buffer, at, color);
            wl_surface_attach(m_wl->surface, buffer->buffer, 0, 0);
            wl_surface_damage(m_wl->surface, 0, 0, buffer->size.width(), buffer->size.height());
            wl_surface_commit(m_wl->surface);
            buffer->busy = true;
            if (!m_shown)
                m_at = QPoint(INT_MIN, INT_MIN); // placed below
            m_shown = true;
            m_stale = false;
            m_color = color;
        }
    }
    if (m_shown && at != m_at) {
        wl_subsurface_set_position(m_wl->subsurface, at.x(), at.y());
        // Nothing else of the window changes: its commit only moves the text.
        wl_surface_commit(m_wl->parent);
        m_at = at;
    }
    wl_display_flush(m_wl->display);
}

} // namespace kudora
