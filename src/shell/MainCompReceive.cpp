#include "shell/MainComp.h"

void MainComp::showReceiveDialog()
{
}
