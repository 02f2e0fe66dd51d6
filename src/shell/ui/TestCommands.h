#pragma once

class frmDictionary;
class frmMain;

// The frame's Test command: "Test yourself..." (Ctrl+T) and the main toolbar's test button open
// the test window on the active dictionary. While it is open the dictionary shows "Testing" and
// hides its entry row and word list; they come back when the test window closes.
namespace TestCommands {

void connectTo(frmMain &main);
void showTest(frmMain &main, frmDictionary &window);

} // namespace TestCommands
