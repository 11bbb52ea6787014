#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gui {

// Controls of one container of a screen that the screen never shows at once: they take turns
// in one place, as large as the largest of them, standing where the first of them is declared.
// So a screen larger than the display is laid out once, with a place for everything it shows.
std::vector<std::vector<std::string>> turnsOf(const std::string& form);

// Frames that stand their parts in columns side by side: each named part heads a new column.
std::map<std::string, std::vector<std::string>> columnsOf(const std::string& form);

// Lists and boxes that stand under their caption, across the width of their frame, rather than
// beside it: their items (a time zone's name) or text are wider than a column beside the captions
// leaves.
std::vector<std::string> underCaptionOf(const std::string& form);

// Frames of a screen that stand first on it, in this order, before the rest in the order they
// are declared: pages the screen shows alone in one of its ways of working stand at the top.
std::vector<std::string> firstOf(const std::string& form);

// Turns' places on the window, named by one of their pages, whose room follows the page they
// show: what comes on view beside a small page stands under it, and a larger page coming later
// is placed anew, where a place as large as the largest page would leave a band empty.
std::vector<std::string> followingTurnsOf(const std::string& form);

// Frames on the window, or turns' places named by one of their pages, that may stand under what
// stands on view beyond the height the window was first laid out in, as far as the screen
// leaves: a page beside a short column goes under it, and the window is one column, not two.
std::vector<std::string> stackedBlocksOf(const std::string& form);

// Frames on the window that, on view when it is put away, rise up their column when it is shown
// again, into room that pages now off view left above them.
std::vector<std::string> risingBlocksOf(const std::string& form);

// Controls (or turns' places, named by a page) on the window, or in a frame packing its pages,
// whose room no block coming on view takes while they are off view: they stand in their turn as
// if shown, so that what shows them later finds them where the flow put them.
std::vector<std::string> keptRoomOf(const std::string& form);

// Frames whose pages (the frames and turns' places in them) stand together from the frame's top,
// as the window's own pages do: a page hidden at a step leaves no band in the frame.
std::vector<std::string> packedFramesOf(const std::string& form);

// Buttons whose caption goes on in the label after them ("<= Back To", "Trip Project"): the
// button reads the whole of it, and the label is not drawn apart.
std::vector<std::pair<std::string, std::string>> buttonCaptionsOf(const std::string& form);

}  // namespace gui
