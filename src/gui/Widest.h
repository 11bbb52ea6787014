#pragma once

#include <functional>
#include <string>

class QAbstractItemModel;
class QAbstractItemView;
class QFontMetrics;

namespace gui {

// The row of `model` whose text is widest in the font of `metrics`, found by adding up the
// advance of each character, every character measured once: a list of fifty thousand taxa is
// not laid out text by text. -1 when the model has no rows.
int widestRow(const QAbstractItemModel& model, const QFontMetrics& metrics);
// The same among `count` texts (UTF-8) that `text` hands out by index.
int widestText(int count, const std::function<std::string(int)>& text, const QFontMetrics& metrics);
// The width the view's delegate asks for the widest row of its model; 0 when it has none.
int widestItemWidth(const QAbstractItemView& view);

}  // namespace gui
