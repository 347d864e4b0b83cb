#pragma once

// The places a channel tab shows before its list: "Yükleniyor…" while the first read runs, and the
// failure card whose "Yeniden dene" reads again. Each tab shows one of them, or its list.

#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace tarvix {

class DpxBos;

struct KanalIlkYerler {
    QLabel *yukleniyor;
    DpxBos *hata;
};

// Both are made for sekme and added to its column dizi, in this order.
KanalIlkYerler kanalIlkYerler(QWidget *sekme, QVBoxLayout *dizi, std::function<void()> yenidenDene);

} // namespace tarvix
