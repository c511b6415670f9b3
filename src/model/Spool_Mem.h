#pragma once

/** Spool memory block created by the controller state at start-up; unused afterwards. */
class Spool_Mem
{
};
