#pragma once

class QAbstractScrollArea;
class QWidget;

namespace tarvix {

// A band that appears over a page's scroll area (the open write's band in its slot under the
// module header) takes its room from the top of the view, not by pushing the page down: while the
// band comes, goes or changes its height, the page is scrolled by as much as the scroll area moved,
// so what stood under the pointer stays where it was. Only a page shorter than its view still
// moves (there is nothing to scroll). The band and the scroll area stand in one layout, the band
// above; the first layout of a screen that is being shown is left alone.
void bantYerindeTut(QWidget *bant, QAbstractScrollArea *alan);

} // namespace tarvix
