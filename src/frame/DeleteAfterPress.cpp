#include "frame/DeleteAfterPress.h"

DeleteAfterPress::DeleteAfterPress()
    : pressEnd ([] { return PressEndWatch::frameworkHoldsAny(); }, [this] { deleteWaiting(); })
{
}

DeleteAfterPress::~DeleteAfterPress()
{
    clear();
}

void DeleteAfterPress::add (std::unique_ptr<juce::Component> window)
{
    if (window == nullptr)
        return;

    waiting.push_back (std::move (window));
    // Even with no press held the window goes after the callback that closed it, as the
    // window's own button may be what asked for it.
    pressEnd.watch();
}

void DeleteAfterPress::clear()
{
    pressEnd.stop();
    // A window's deletion may close another one through its owner.
    auto doomed = std::move (waiting);
    waiting.clear();
    doomed.clear();
}

void DeleteAfterPress::deleteWaiting()
{
    clear();
    if (onDeleted != nullptr)
        onDeleted();
}
