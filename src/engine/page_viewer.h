// A debugging aid on every screen: Scroll Lock with 2 or 3 shows that off-screen page.
#pragma once

// Called by keypoll.
void pageviewerkeys();
