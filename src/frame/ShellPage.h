#pragma once

/** What the shell asks of a page of its content area while the page is shown: the
    page's own refresh and the instrument's events that concern it. Pages implement
    what they show; the defaults ignore the call. Message thread. */
class ShellPage
{
public:
    virtual ~ShellPage() = default;
    virtual void updateParameter (int /*position*/, int /*value*/) {}
    virtual void refreshAll() {}
    virtual void showNoteVelocity (int /*channel*/, int /*velocity*/) {}
    virtual void setPitchWheel (int /*channel*/, int /*position*/) {}
    virtual void setModWheel (int /*channel*/, int /*position*/) {}
};
