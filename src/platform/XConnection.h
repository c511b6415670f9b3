#pragma once

struct _XDisplay;

/** A connection of our own to the framework's X server, for what we ask or tell the server
    outside the framework's windows: which buttons are held, a host's window's keyboard
    focus. Not the framework's own connection: a reply read on it can take the input events
    that came before it into the library's queue, where the framework's event loop, woken
    only by data on the connection, leaves them until more input arrives. Made while the
    framework has a display of its own, closed before the framework's windowing layer at
    its shutdown. Message thread. */
struct XConnection
{
    /** The connection; nullptr while the framework has no display. */
    static _XDisplay* get();
};
