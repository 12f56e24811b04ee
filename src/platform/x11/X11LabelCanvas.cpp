// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11LabelCanvas.h"

#include "platform/x11/X11ErrorTrap.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>
#include <xcb/xcb.h>

namespace kudora {

// Everything here belongs to this connection, separate from Qt's. A zero or null field means "not
// made", so the destructor can also clean up a half-filled Server when Create gives up early.
struct X11LabelCanvas::Server {
    Display *display = nullptr;
    Window window = 0;
    int depth = 0;
    Visual *visual = nullptr;
    XRenderPictFormat *format = nullptr; // the window's
    XRenderPictFormat *alpha = nullptr;  // 8-bit coverage
    GC plain = nullptr;                  // into the scratch pixmap
    GC clipped = nullptr;                // onto the window, within the clip
    XRenderColor background{};
    Pixmap picture = 0; // the desktop picture, when there is one
    Pixmap mask = 0;
    Picture maskPicture = 0;
    QSize maskSize;
    Pixmap scratch = 0;
    Picture scratchPicture = 0;
    QSize scratchSize;
    Picture fill = 0;
    QColor fillColor;

    ~Server() {
        if (!display)
            return;
        // Pictures go before the pixmaps they draw on, and the connection closes last because each
        // of these calls is a request sent over it.
        for (Picture p : {fill, scratchPicture, maskPicture})
            if (p)
                XRenderFreePicture(display, p);
        for (Pixmap p : {scratch, mask, picture})
            if (p)
                XFreePixmap(display, p);
        if (plain)
            XFreeGC(display, plain);
        if (clipped)
            XFreeGC(display, clipped);
        XCloseDisplay(display);
    }
};

namespace {

// Render channels have 16 bits: times 257 stretches 0..255 exactly over 0..65535 (128 becomes
// 32896). The colour's own alpha is dropped, so fills are opaque.
XRenderColor renderColor(const QColor &color) {
    XRenderColor c;
    c.red = quint16(color.red() * 257);
    c.green = quint16(color.green() * 257);
    c.blue = quint16(color.blue() * 257);
    c.alpha = 0xffff;
    return c;
}

// Sends an image whose pixels are laid out as the server keeps them (`depth` bits in 8 or 32).
void putImage(Display *display, Drawable target, GC gc, Visual *visual, int depth,
              const QImage &image) {
    // The XImage only borrows the QImage's bytes, and takes its row length from bytesPerLine, so
    // padded rows are read correctly.
    XImage *x = XCreateImage(display, visual, unsigned(depth), ZPixmap, 0,
                             const_cast<char *>(reinterpret_cast<const char *>(image.constBits())),
                             unsigned(image.width()), unsigned(image.height()), 32,
                             int(image.bytesPerLine()));
    if (!x)
        return;
    XPutImage(display, target, gc, x, 0, 0, 0, 0, unsigned(image.width()),
              unsigned(image.height()));
    // XDestroyImage also frees the data it points to; cleared first, the pixels stay with the
    // QImage that owns them.
    x->data = nullptr; // the QImage's
    XDestroyImage(x);
}

} // namespace

std::unique_ptr<X11LabelCanvas> X11LabelCanvas::Create(quint64 window,
                                                       std::function<void()> exposed) {
    auto server = std::make_unique<Server>();
    server->display = XOpenDisplay(nullptr);
    if (!server->display || window == 0)
        return nullptr;
    Display *display = server->display;
    int eventBase = 0, errorBase = 0;
    if (!XRenderQueryExtension(display, &eventBase, &errorBase))
        return nullptr;
    XWindowAttributes attributes{};
    {
        // The block ends the trap as soon as the answer is in. A window already gone then gives a
        // zero status here instead of ending the program.
        const X11ErrorTrap windowMayVanish(display);
        if (!XGetWindowAttributes(display, Window(window), &attributes))
            return nullptr;
    }
    // QImage's RGB32 is what a 24-bit TrueColor visual keeps: the picture goes over as it is.
    Visual *visual = attributes.visual;
    if (attributes.depth != 24 || !visual || visual->red_mask != 0xff0000 ||
        visual->green_mask != 0xff00 || visual->blue_mask != 0xff ||
        ImageByteOrder(display) != LSBFirst)
        return nullptr;
    server->window = Window(window);
    server->depth = attributes.depth;
    server->visual = visual;
    server->format = XRenderFindVisualFormat(display, visual);
    server->alpha = XRenderFindStandardFormat(display, PictStandardA8);
    if (!server->format || !server->alpha)
        return nullptr;
    // Two contexts, because the clip is in window coordinates and must bound only the final copy;
    // the scratch pixmap starts at its own 0,0.
    server->plain = XCreateGC(display, server->window, 0, nullptr);
    server->clipped = XCreateGC(display, server->window, 0, nullptr);
    // Otherwise XCopyArea would have the server report exposures for each copy, and those events
    // would pile up on a connection whose queue is not read here.
    XSetGraphicsExposures(display, server->plain, False);
    XSetGraphicsExposures(display, server->clipped, False);
    return std::unique_ptr<X11LabelCanvas>(
        new X11LabelCanvas(std::move(server), std::move(exposed)));
}

X11LabelCanvas::X11LabelCanvas(std::unique_ptr<Server> server, std::function<void()> exposed)
    : m_server(std::move(server)), m_exposed(std::move(exposed)) {
    // The filter sees the events of Qt's connection, which is where the window's exposures arrive.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11LabelCanvas::~X11LabelCanvas() {
    // The application object may already be gone when the canvas is destroyed late in shutdown.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void X11LabelCanvas::SetBackground(const QColor &color, const QImage &picture) {
    Server &s = *m_server;
    s.background = renderColor(color);
    // Dropped before the null check, so a null picture makes Frame fall back to the plain colour.
    if (s.picture) {
        XFreePixmap(s.display, s.picture);
        s.picture = 0;
    }
    if (picture.isNull())
        return;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    s.picture = XCreatePixmap(s.display, s.window, unsigned(pixels.width()),
                              unsigned(pixels.height()), unsigned(s.depth));
    putImage(s.display, s.picture, s.plain, s.visual, s.depth, pixels);
}

void X11LabelCanvas::SetText(const QImage &coverage) {
    Server &s = *m_server;
    if (s.maskPicture)
        XRenderFreePicture(s.display, s.maskPicture);
    if (s.mask)
        XFreePixmap(s.display, s.mask);
    // Zeroed before the early return: with a null coverage Frame finds no mask and draws the
    // background alone.
    s.maskPicture = 0;
    s.mask = 0;
    s.maskSize = coverage.size();
    if (coverage.isNull())
        return;
    const QImage alpha = coverage.convertToFormat(QImage::Format_Alpha8);
    s.mask =
        XCreatePixmap(s.display, s.window, unsigned(alpha.width()), unsigned(alpha.height()), 8);
    // A graphics context works only with drawables of the depth it was made for. The shared ones
    // have the window's 24 bits and the mask has 8, so it gets a short-lived one.
    GC gc = XCreateGC(s.display, s.mask, 0, nullptr);
    putImage(s.display, s.mask, gc, s.visual, 8, alpha);
    XFreeGC(s.display, gc);
    s.maskPicture = XRenderCreatePicture(s.display, s.mask, s.alpha, 0, nullptr);
}

// The clip is in window coordinates and replaces the one before it. It trims only the last copy in
// Frame, and the values must fit the protocol's 16-bit fields.
void X11LabelCanvas::SetClip(const QRect &clip) {
    XRectangle rectangle{short(clip.x()), short(clip.y()), quint16(clip.width()),
                         quint16(clip.height())};
    XSetClipRectangles(m_server->display, m_server->clipped, 0, 0, &rectangle, 1, Unsorted);
}

// The scratch pixmap only grows. A first request of 300x40 makes 364x56, which still serves
// 350x50; 400x50 then makes 464x72. Its contents are lost on growth, which is harmless because
// Frame paints its background anew each time.
void X11LabelCanvas::ensureScratch(const QSize &size) {
    Server &s = *m_server;
    if (s.scratch && s.scratchSize.width() >= size.width() &&
        s.scratchSize.height() >= size.height())
        return;
    if (s.scratchPicture)
        XRenderFreePicture(s.display, s.scratchPicture);
    if (s.scratch)
        XFreePixmap(s.display, s.scratch);
    // Grown with some room, so a text that grows a little does not make a new one each frame.
    s.scratchSize = size.expandedTo(s.scratchSize) + QSize(64, 16);
    s.scratch = XCreatePixmap(s.display, s.window, unsigned(s.scratchSize.width()),
                              unsigned(s.scratchSize.height()), unsigned(s.depth));
    s.scratchPicture = XRenderCreatePicture(s.display, s.scratch, s.format, 0, nullptr);
}

// Keeps one solid source picture and remakes it only when the colour changes, so frames of the
// same colour send nothing for it.
void X11LabelCanvas::setFill(const QColor &color) {
    Server &s = *m_server;
    if (s.fill && s.fillColor == color)
        return;
    if (s.fill)
        XRenderFreePicture(s.display, s.fill);
    const XRenderColor c = renderColor(color);
    s.fill = XRenderCreateSolidFill(s.display, &c);
    s.fillColor = color;
}

// Both `area` and `at` are in window coordinates, and the area's top left corner falls on 0,0 of
// the scratch pixmap. An empty area returns before m_widgetPainted is read, so the wait it asks
// for is kept for the next frame.
void X11LabelCanvas::Frame(const QRect &area, const QPoint &at, const QColor &color, bool visible) {
    if (area.isEmpty())
        return;
    Server &s = *m_server;
    if (m_widgetPainted) {
        // Qt's own connection may still hold the widget's picture: a round trip there puts it
        // on the screen before this frame, so the frame's clearing comes after it.
        if (auto *qt = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            // The focus itself does not matter: the reply comes only after the server has handled
            // what that connection sent earlier. The reply is allocated for the caller, hence the
            // free.
            xcb_connection_t *connection = qt->connection();
            free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        }
        // Cleared so that the wait is paid once after a widget painting and not on each frame.
        m_widgetPainted = false;
    }
    ensureScratch(area.size());
    const auto w = unsigned(area.width());
    const auto h = unsigned(area.height());
    // The background goes first, over what the last frame left. The picture is read at the area's
    // own position, so its pixels stay fixed to the window while the text moves.
    if (s.picture)
        XCopyArea(s.display, s.picture, s.scratch, s.plain, area.x(), area.y(), w, h, 0, 0);
    else
        XRenderFillRectangle(s.display, PictOpSrc, s.scratchPicture, &s.background, 0, 0, w, h);
    if (visible && s.maskPicture) {
        setFill(color);
        // The fill gives the colour and the mask how much of it covers each pixel. With the area
        // at 100,50 and the text at 110,55, it lands at 10,5 in the scratch pixmap.
        XRenderComposite(s.display, PictOpOver, s.fill, s.maskPicture, s.scratchPicture, 0, 0, 0, 0,
                         at.x() - area.x(), at.y() - area.y(), unsigned(s.maskSize.width()),
                         unsigned(s.maskSize.height()));
    }
    XCopyArea(s.display, s.scratch, s.window, s.clipped, 0, 0, w, h, area.x(), area.y());
    // No reply is awaited here, so without the flush the requests could sit in Xlib's buffer and
    // the frame would show late.
    XFlush(s.display);
}

bool X11LabelCanvas::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client; masked off, 0x8c and 0x0c both count as
    // an exposure.
    if ((event->response_type & 0x7f) != XCB_EXPOSE)
        return false;
    // An exposure may come as several rectangles, with `count` telling how many still follow.
    // Acting at zero gives one repaint for the whole run.
    const auto *expose = static_cast<const xcb_expose_event_t *>(message);
    // Qt then shows what its own picture of the window holds, which frames drawn here never
    // reached: the window is painted afresh instead.
    if (expose->window == m_server->window && expose->count == 0 && m_exposed)
        m_exposed();
    // False lets Qt handle the event as well.
    return false;
}

} // namespace kudora
