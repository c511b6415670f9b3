#pragma once

/** Whether a mouse button is held now, as the windowing system says: not the last event
    the framework handled, which a release that went elsewhere (to a window closed by
    its own press) leaves down. Without a display of the framework's, what its last event
    said. Tests can give the answer by hand. Message thread. */
struct PointerButtons
{
    static bool anyHeldNow();

    /** Test seam: from now on anyHeldNow answers held, until released. */
    static void setManual (bool held) noexcept;
    static void releaseManual() noexcept;
};

/** Scoped manual answer for tests: the buttons up unless set, the windowing system's
    answer again on exit. */
struct ScopedManualPointerButtons
{
    explicit ScopedManualPointerButtons (bool held = false) noexcept { PointerButtons::setManual (held); }
    ~ScopedManualPointerButtons() { PointerButtons::releaseManual(); }

    ScopedManualPointerButtons (const ScopedManualPointerButtons&) = delete;
    ScopedManualPointerButtons& operator= (const ScopedManualPointerButtons&) = delete;
};
