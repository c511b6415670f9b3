// The library panels' question box: where its answer buttons stand for each question.
#include <gtest/gtest.h>

#include "pages/library/TextInputCont.h"

TEST (TextInputCont, AnswerButtonsStandCentredForEveryQuestion)
{
    // A notice's lone OK in the middle; OK beside CANCEL; YES, NO and CANCEL in a row.
    struct Case
    {
        const char* what;
        juce::String cancel, ok, no;
        int cancelX, okX, noX;
    };
    const Case cases[] = {
        { "notice", {}, "OK", {}, -1, 400, -1 },
        { "question", "Cancel", "OK", {}, 340, 460, -1 },
        { "choice", "Cancel", "YES", "NO", 280, 520, 400 },
    };
    for (const auto& c : cases)
    {
        TextInputCont box;
        box.setSize (900, 528);
        box.setQuestion ("Question?", {}, c.cancel, c.ok, c.no, 0);
        const std::tuple<LibBut*, int, const char*> buttons[] = { { &box.cancelButton, c.cancelX, "cancel" },
                                                                  { &box.okButton, c.okX, "ok" },
                                                                  { &box.noButton, c.noX, "no" } };
        for (const auto& [button, x, name] : buttons)
        {
            EXPECT_EQ (button->isVisible(), x >= 0) << c.what << " " << name;
            if (x >= 0)
            {
                EXPECT_EQ (button->getBounds(), juce::Rectangle<int> (x, 116, 100, 34)) << c.what << " " << name;
            }
        }
    }
}
