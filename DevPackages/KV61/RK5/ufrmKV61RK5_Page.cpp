/*
 * Starts the page at 320 by 240 in the top left corner.
 */
#include "ufrmKV61RK5_Page.h"

TfrmKV61RK5_Page::TfrmKV61RK5_Page(QObject* AOwner) : TfrmKV61_Page(AOwner)
{
    SetBounds(0, 0, 320, 240);
}
