/*
 * Opens the library window through the app bar's menu command, with the window kept off the
 * desktop. It checks the window's size and that its content points back to it, and that a second
 * menu command reuses the same window. Only the tab click's result code closes the window, and
 * destroying the editor removes a window that is still open.
 */
#include <gtest/gtest.h>

#include "core/VoxletAudioProcessor.h"
#include "pages/library/Lib_Manager_Comp.h"
#include "pages/library/Lib_Manager_Win.h"
#include "shell/AppBar.h"
#include "shell/MainComp.h"
#include "shell/VoxletAudioProcessorEditor.h"
#include "support/TestSupport.h"

TEST (LibraryWindow, TheMenuOpensOneWindowAndDoneDeletesIt)
{
    VoxletAudioProcessor processor;
    auto editor = std::make_unique<VoxletAudioProcessorEditor> (processor);
    auto& main = *editor->getContent();
    // Set before the first menu command, so the window that command creates is not placed on the
    // desktop.
    main.libraryWindowOnDesktop = false;

    main.handleAppBarCommand (AppBar::menu);
    auto* window = main.getLibraryWindow();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getWidth(), 900);
    EXPECT_EQ (window->getHeight(), 620);
    EXPECT_EQ (window->content->getWidth(), 900);
    EXPECT_EQ (window->content->window, window);

    // While the window is open, the menu command gives back the same window instead of making a
    // second one.
    main.handleAppBarCommand (AppBar::menu);
    EXPECT_EQ (main.getLibraryWindow(), window);

    // A change message with another code leaves the window open.
    window->content->sendChangeMessage();
    pumpMessages();
    EXPECT_EQ (main.getLibraryWindow(), window);

    window->content->tabButtons[0]->sendClick();
    EXPECT_EQ (window->content->resultCode, 1113);
    // The window goes only once the queue is pumped, so it is still present right after the click
    // sets the result code.
    pumpMessages();
    EXPECT_EQ (main.getLibraryWindow(), nullptr);

    main.handleAppBarCommand (AppBar::menu);
    EXPECT_NE (main.getLibraryWindow(), nullptr);
    // The editor deletes a window that is still open.
    editor.reset();
}
